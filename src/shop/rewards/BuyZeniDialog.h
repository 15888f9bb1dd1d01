#pragma once

#include "shell/common/Reward.h"
#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class PrizeFace;
class Text;

/// Shows one reward, owed by the step that paid for it, and pays it off as it opens. While the day's allowance lasts,
/// a video pays it again.
class BuyZeniDialog : public BaseDialog {
public:
    static void describe(Schema<BuyZeniDialog>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnOK() { Close(); }
    void OnClaim() { OnOK(); }
    void OnX2Rward();

private:
    /// Pays the goods off as their icons land.
    void Land(const Owed& goods);
    void OnVideoClosed(bool isRewarded);
    void ShowOffer(bool isOffered);
    void OnRemaining();
    Sequence ShowExitLater();

    Ref<PrizeFace> face;
    Ref<ClipPlayer> skeletonGraphic;
    Ref<Button> btnExit;
    Ref<Button> btnVideo;
    Ref<Button> btnClaim;
    Ref<Text> txtBonus;
    Ref<Object> objRemaining;
    Ref<Text> txtRemaining;

    Reward reward;
    std::string location;
    int factor = 0;
    int showing = 0;  ///< Tells a video's answer whether the dialog still shows the reward that it was for.
    int BuyZeniDialogCounter = 0;  ///< Offers since the last triple one.
    bool isWatching = false;
};

}  // namespace vq
