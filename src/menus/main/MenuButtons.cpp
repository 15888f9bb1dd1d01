/*
 * Holds the main menu's button handlers, which open screens behind the veil and dialogs through
 * DialogManager. Several also move a tutorial on, and some arm a guide for the place they lead to.
 * Features with a gate are checked after the click sound and before anything opens. The chest and
 * talent handlers leave a callback on the dialog, so that the menu can catch up once it closes.
 */
#include "data/match/GameManager.h"
#include "heroes/missions/DailyTaskPanel.h"
#include "match/guides/TutorialView1.h"
#include "menus/arena/EnterTournament.h"
#include "menus/main/MenuRules.h"
#include "menus/main/MenuView.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/FeatureGate.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/offers/OfferParams.h"

namespace vq {

namespace {

constexpr std::string_view kFirstLevelGuide = "SelectMapView1";
constexpr std::string_view kSecondLevelGuide = "SelectMapView2";
constexpr std::string_view kBoosterGuide = "BoosterDialog";

constexpr int kNoelPack = 6;

void OpenScreen(ViewIndex view) {
    PlayClick();
    SwitchBehindVeil(view);
}

void OpenDialog(DialogIndex dialog) {
    PlayClick();
    DialogManager::Show(dialog);
}

/// The start guide goes on through the chapter screen, to the first or the second level.
void ArmLevelGuides() {
    // A total of 0 arms the first level's guide and 1 the second's, each with the booster guide;
    // from 2 on nothing is armed.
    const int level = GameManager::I().GetTotalLevel();
    if (level > 1) return;
    TutorialView1::Arm(level < 1 ? kFirstLevelGuide : kSecondLevelGuide);
    TutorialView1::Arm(kBoosterGuide);
}

}  // namespace

void MenuView::OnStartGame() {
    // Guides are armed only if the start tutorial really advanced, and before the chapter screen
    // opens, so that it can find them.
    if (tutorialStart->Advance()) ArmLevelGuides();
    GameManager::I().gameMode = GameMode::VERSUS;
    OpenScreen(ViewIndex::SelectMapView);
}

void MenuView::OnStartTournament() {
    PlayClick();
    // EnterTournament is reached only when the gate lets the player through.
    if (PassGate(Feature::Tournament)) EnterTournament();
}

void MenuView::OnArena() {
    AudioManager::I().StopMusic();
    SwitchBehindVeil(ViewIndex::ArenaView);
}

void MenuView::OnShop() {
    OpenScreen(ViewIndex::ShopView);
    tutorialView->Advance();
}

void MenuView::OnHowToPlay() {
    OpenScreen(ViewIndex::TutorialView);
}

void MenuView::OnCasino() {
    OpenScreen(ViewIndex::CasinoView);
}

void MenuView::OnBattlePass() {
    OpenScreen(ViewIndex::BattlePassView);
}

void MenuView::OnSetting() {
    OpenDialog(DialogIndex::SettingView);
}

void MenuView::OnShowSaleHero() {
    OpenDialog(DialogIndex::PackCombo);
}

void MenuView::OnAdsAchievement() {
    OpenDialog(DialogIndex::AchievementDialog);
}

void MenuView::OnNoelGift() {
    OpenDialog(DialogIndex::OnlineAndFreeDialog);
}

void MenuView::OnConvert() {
    OpenDialog(DialogIndex::PopupConvert);
}

void MenuView::OnFighterPack(int index) {
    // Any other index does nothing, without even a click.
    if (index == kNoelPack) DialogManager::Show(DialogIndex::NoelPackDialog);
}

void MenuView::OnShowStarterPack() {
    PlayClick();
    // The sale is checked at the press, so a button still on screen after the sale has ended opens
    // nothing.
    if (!IsComboPackOnSale(kStarterPack)) return;
    DialogManager::Show(DialogIndex::PackCombo, std::make_shared<PopupComboParams>(kStarterPack));
}

void MenuView::OnDailyMission() {
    // The note goes at any press, whether it opens the panel or closes one.
    SetActive(OBJ_DAILY_TASK_NOTE, false);
    // With a panel open, the press only closes it; returning here keeps the daily tasks from
    // opening again at once.
    if (CloseOpenPanel()) return AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    PlayClick();
    dailyTaskPanelOpen = true;
    OBJ_DAILY_TASK_PANEL->Open();
}

void MenuView::OnShowConvert() {
    PlayClick();
    OnShowChest();
}

void MenuView::OnShowChest() {
    tutorialKey->Advance();
    // Armed before the base opens the chest shop, so the guide is ready when the dialog appears.
    if (tutorialChest->Advance()) TutorialView1::Arm(kCommonChestGuide);
    View::OnShowChest();
    // Fetched after the base call, which is what shows the dialog. With none shown there is
    // nothing to attach to, and the test skips it.
    if (BaseDialog* shop = DialogManager::ShownDialog()) shop->onClose.Set(this, &MenuView::OnShopClosed);
}

void MenuView::OnShopClosed() {
    // The pooled dialog keeps this callback when other screens open it.
    if (IsLive()) GuideToCampaign();
}

void MenuView::OnTalent() {
    PlayClick();
    if (!PassGate(Feature::Talents)) return;
    // Comes after the gate, so a refused press doesn't use up the tutorial step.
    tutorialTalent->Advance();
    BaseDialog* talents = DialogManager::Show(DialogIndex::popupTalent);
    // Show can return null. Otherwise the menu's talent note is brought up to date when the dialog
    // closes, as talents may have changed in it.
    if (talents) talents->onClose.Set(this, &MenuView::ShowTalentNote);
}

}  // namespace vq
