#pragma once

#include "shell/common/Reward.h"
#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class RewardCard;

/// Shows the contents of a pack, which were owed when it was bought, and pays them off once its cards have appeared,
/// or when it is closed before that.
class BuyPackDialog : public BaseDialog {
public:
    static void describe(Schema<BuyPackDialog>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void WalkOut() override;
    void OnCollect() { Close(); }
    /// Pays off what is still owed.
    void OnGetReward();
    void OnQuit() override;

private:
    Refs<RewardCard> slots;
    Ref<Object> row;
    std::vector<float> rowScales;  ///< By the number of entries; the last serves for any more.
    Ref<Button> btnCollect;

    std::vector<Reward> listData;  ///< What is still owed.
    std::vector<int> owed;         ///< Its tickets.
    std::string location;
};

}  // namespace vq
