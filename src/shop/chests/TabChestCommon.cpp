/*
 * Supplies the common chest's price, cool-down and keys to `ChestTab`, and decides how its free
 * opening is earned. While the guide has an offer to take, the chest opens without a video;
 * otherwise a rewarded video has to come first.
 */
#include "shop/chests/TabChestCommon.h"

#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "match/guides/TutorialView1.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"
#include "shell/services/AdsManager.h"

namespace vq {

VQ_COMPONENT(TabChestCommon);

void TabChestCommon::describe(Schema<TabChestCommon>& schema) {
    schema.Base<ChestTab>();
    VQ_FIELDS(tutorialChestCommon, imgFreeIcon, spriteGuidedFree);
    VQ_HANDLERS(OnOpenFree, OnOpenKey, OnOpenGem);
}

// 100 gems buy one chest. The free and key openings use the same bundle and source tag.
TabChestCommon::TabChestCommon()
    : ChestTab({TypeMission::CHEST_COMMON, "common_key", {100, 1, "TabChestCommon", &RewardParams::OnGecCommonData}}) {}

void TabChestCommon::OnEnable() {
    ChestTab::OnEnable();
    tutorialChestCommon->OnShow();
    // Comes after the guide's `OnShow`, because the icon depends on whether the guide is running.
    ShowFreeIcon();
}

void TabChestCommon::ShowFreeIcon() {
    // The template's own sprite is remembered on the first call, before the guided one can replace
    // it.
    if (!spriteVideoFree) spriteVideoFree = imgFreeIcon->sprite;
    imgFreeIcon->sprite = tutorialChestCommon->isTutorialRunning ? spriteGuidedFree : spriteVideoFree;
}

void TabChestCommon::OnOpenFree() {
    if (tutorialChestCommon->TakeOffer()) {
        TutorialView1::Arm("MenuStart");
        OpenFree();
        // Taking the offer may end the guide, so the icon is chosen again.
        ShowFreeIcon();
        return;
    }
    const auto onClosed = [this](bool isRewarded) {
        // A video closed without the reward opens nothing and leaves the cool-down as it was.
        if (isRewarded) OpenFree();
    };
    AdsManager::I().ShowRewardBasedVideo("TabChestCommon", {this, onClosed});
}

CountdownTask& TabChestCommon::CoolDown() const {
    return CurrentUser::main()._CommonChestSchedule;
}

int TabChestCommon::Keys() const {
    return DataManager::I().commonkey();
}

void TabChestCommon::SpendKey(std::string_view source) {
    DataManager::I().SpendCommonKey(1, source);
}

}  // namespace vq
