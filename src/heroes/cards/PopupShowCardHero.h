#pragma once

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class CardItem;
struct PopupShowCardHeroParams;

/// Turns over one card of hero fragments, and may offer to double them for a video. The card pays them off as it
/// turns; the dialog holds them until then.
class PopupShowCardHero : public BaseDialog {
public:
    static void describe(Schema<PopupShowCardHero>& schema);

    /// Without parameters it shows the last card again.
    void Setup(std::shared_ptr<DialogParams> params) override;
    void WalkIn() override;
    void WalkOut() override;
    void OnBack();
    void OnX2();

private:
    void ItemComplete();
    void OnVideoClosed(bool isRewarded);
    void SetClosable(bool value);
    Sequence WaitTaptap();

    Ref<CardItem> cardItem;
    Ref<Button> btnClose;
    Ref<Button> btnVideoX2;
    Ref<Object> objTaptap;
    std::shared_ptr<PopupShowCardHeroParams> _params;
    bool isReadyClose = false;
    bool hasBegun = false;
};

}  // namespace vq
