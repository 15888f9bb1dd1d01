#include "shop/rewards/RewardDialogParams.h"

#include "shell/dialogs/DialogManager.h"

namespace vq {

RewardDialogParams& RewardDialogParams::OweNow() {
    if (owed == 0) owed = reward.Owe(location);
    return *this;
}

BaseDialog* ShowReward(const RewardDialogParams& params) {
    return DialogManager::Show(DialogIndex::BuyZeniDialog, std::make_shared<RewardDialogParams>(params));
}

}  // namespace vq
