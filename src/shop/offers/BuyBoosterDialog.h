#pragma once

#include "match/prefight/BoosterParams.h"
#include "platform/render/Sprite.h"
#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class Image;
class Text;

/// Sells one booster for the next fight, for gems or a video. However it closes, the pre-fight dialog comes back.
class BuyBoosterDialog : public BaseDialog {
public:
    static void describe(Schema<BuyBoosterDialog>& schema);
    /// In gems.
    static int Price();

    void Setup(std::shared_ptr<DialogParams> params) override;
    void WalkOut() override;
    void OnGem();
    void OnVideo();
    void OnBack();

private:
    void ShowBooster();
    void Describe(const std::string& name, const std::string& effect, const std::string& description);
    std::string Source() const;
    void OnVideoClosed(bool isRewarded);
    void SwitchOn();

    Ref<Text> txtName;
    Ref<Text> txtEffect;
    Ref<Text> txtDescription;
    Ref<Text> txtPrice;
    Ref<Button> btnBack;
    Ref<Button> btnGem;
    Ref<Button> btnVideo;
    Ref<Image> imgIcon;
    std::array<Sprite, 3> sprites;  ///< By `BoosterType`.

    BoosterType boosterType = BoosterType::DMG;
};

}  // namespace vq
