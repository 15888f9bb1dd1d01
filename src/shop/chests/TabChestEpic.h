#pragma once

#include "shop/chests/ChestTab.h"

namespace vq {

class TutorialView1;

/// The epic chest, which can also be opened ten at once. A guide leads to its first key.
class TabChestEpic : public ChestTab {
public:
    static void describe(Schema<TabChestEpic>& schema);

    TabChestEpic();

    void OnOpenFree() { OpenFree(); }
    void OnOpenKey();
    void OnOpenGem() { OpenWithGems(kind.price); }
    void OnOpenGemx10();

    void OnEnable() override;

private:
    CountdownTask& CoolDown() const override;
    int Keys() const override;
    void SpendKey(std::string_view source) override;
    bool ShowsFreePanel() const override;

    Ref<TutorialView1> tutorialKey;
    Refs<Text> txtOpen1;
    Refs<Text> txtOpen2;
};

}  // namespace vq
