/*
 * Both overloads open the same dialog; the first owes the prize before it passes the goods to the
 * second.
 */
#include "shop/rewards/RewardDialogParams.h"

#include "shell/dialogs/DialogManager.h"

namespace vq {

BaseDialog* ShowReward(const RewardDialogParams& prize) {
    return ShowReward(prize.reward.Owe(prize.location), prize.isX2);
}

BaseDialog* ShowReward(Owed goods, bool isX2) {
    return DialogManager::Show(DialogIndex::BuyZeniDialog, std::make_shared<OwedRewardParams>(std::move(goods), isX2));
}

}  // namespace vq
