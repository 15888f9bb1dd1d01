#pragma once

#include "shop/chests/ChestTab.h"

namespace vq {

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

    Ref<TutorialView1> tutorialChestCommon;
};

}  // namespace vq
