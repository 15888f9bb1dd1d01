#pragma once

#include "shell/common/Reward.h"
#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class RewardCard;

/// Shows the contents of a pack, which were owed when it was bought, and pays them off as they fly from its cards,
/// once the cards have appeared or as it walks out.
class BuyPackDialog : public BaseDialog {
public:
    static void describe(Schema<BuyPackDialog>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void WalkOut() override;
    void OnCollect() { Close(); }
    /// Flies what has not flown yet.
    void OnGetReward();

private:
    Refs<RewardCard> slots;
    Ref<Object> row;
    std::vector<float> rowScales;  ///< By the number of entries; the last serves for any more.
    Ref<Button> btnCollect;

    std::vector<Owed> landing;  ///< What has not flown yet.
};

}  // namespace vq
