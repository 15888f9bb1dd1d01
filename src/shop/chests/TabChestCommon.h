#pragma once

#include "platform/render/Sprite.h"
#include "shop/chests/ChestTab.h"

namespace vq {

class Image;
class TutorialView1;

/// The common chest. Its free opening takes a video, except the first, which a guide leads to.
class TabChestCommon : public ChestTab {
public:
    static void describe(Schema<TabChestCommon>& schema);

    TabChestCommon();

    void OnOpenFree();
    void OnOpenKey() { OpenWithKey(); }
    void OnOpenGem() { OpenWithGems(kind.price); }

    void OnEnable() override;

private:
    CountdownTask& CoolDown() const override;
    int Keys() const override;
    void SpendKey(std::string_view source) override;
    /// The free button shows a video, but while the guide leads to it, what the guide gives.
    void ShowFreeIcon();

    Ref<TutorialView1> tutorialChestCommon;
    Ref<Image> imgFreeIcon;
    Sprite spriteGuidedFree;
    Sprite spriteVideoFree;  ///< The template's, kept when the tab is first shown.
};

}  // namespace vq
