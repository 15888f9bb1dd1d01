/*
 * Fits the shared chest tab to epic chests: the constructor hands ChestTab the price and reward of
 * one opening, and the overrides tell it which cooldown and keys to use. On being enabled the tab
 * may take the key guide over from the main menu. While that guide runs the free panel stays
 * hidden, and an opening with a key moves it on.
 */
#include "shop/chests/TabChestEpic.h"

#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "match/guides/TutorialView1.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"

namespace vq {
namespace {

/// The main menu's guide to the shop, and what its key holds once this tab has taken over.
constexpr const char* kMenuGuideKey = "epic_key_tutorial";
constexpr int kTakenOver = 33;

}  // namespace

VQ_COMPONENT(TabChestEpic);

void TabChestEpic::describe(Schema<TabChestEpic>& schema) {
    schema.Base<ChestTab>();
    VQ_FIELDS(tutorialKey, txtOpen1, txtOpen2);
    VQ_HANDLERS(OnOpenFree, OnOpenKey, OnOpenGem, OnOpenGemx10);
}

TabChestEpic::TabChestEpic()
    : ChestTab({TypeMission::CHEST_EPIC, "epic_key", {400, 1, "TabChestEpic", &RewardParams::OnGetEpicData}}) {}

void TabChestEpic::OnEnable() {
    const std::string open = ToUpper(Localize("Chest.Open"));
    for (const Ref<Text>& text : txtOpen1) text->SetText(open + " x1");
    for (const Ref<Text>& text : txtOpen2) text->SetText(open + " x10");
    // Storing kTakenOver at once makes the handover happen a single time: later enables no longer
    // find kDone.
    if (Prefs().GetInt(kMenuGuideKey) == TutorialView1::kDone) {
        Prefs().SetInt(kMenuGuideKey, kTakenOver);
        TutorialView1::Arm(tutorialKey->viewname);
        tutorialKey->OnShow();
    }
    // The base runs last, so whatever it asks of ShowsFreePanel is answered with the guide already
    // shown.
    ChestTab::OnEnable();
}

void TabChestEpic::OnOpenKey() {
    // A key opening that returns false leaves the guide at its step.
    if (OpenWithKey()) tutorialKey->Advance();
}

void TabChestEpic::OnOpenGemx10() {
    // Ten for 3600, against 4000 for ten single openings at 400.
    OpenWithGems({3600, 10, "TabChestEpicx10", &RewardParams::OnGetEpicDatax10});
}

bool TabChestEpic::ShowsFreePanel() const {
    return !tutorialKey->isTutorialRunning && ChestTab::ShowsFreePanel();
}

CountdownTask& TabChestEpic::CoolDown() const {
    return CurrentUser::main()._EpicChestSchedule;
}

int TabChestEpic::Keys() const {
    return DataManager::I().epickey();
}

void TabChestEpic::SpendKey(std::string_view source) {
    DataManager::I().SpendEpicKey(1, source);
}

}  // namespace vq
