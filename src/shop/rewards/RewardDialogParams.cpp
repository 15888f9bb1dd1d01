#include "shop/rewards/RewardDialogParams.h"

#include "shell/dialogs/DialogManager.h"

namespace vq {

BaseDialog* ShowReward(const RewardDialogParams& params) {
    return DialogManager::Show(DialogIndex::BuyZeniDialog, std::make_shared<RewardDialogParams>(params));
}

}  // namespace vq
