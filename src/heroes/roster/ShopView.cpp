/*
 * Answers the buttons of the heroes screen for the hero that the carousel has selected. Setup
 * listens to the carousel, WalkedIn to the effect player and the player's items, and WalkedOut
 * lets go of them all. Unlocking and levelling first make a Try call: a refusal is answered and
 * ends the matter, while success goes to Celebrate, which redraws and starts the effect. The
 * effect's events then update the stage, and a sequence moves the guide on after a level-up.
 */
#include "heroes/roster/ShopView.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/HeroStage.h"
#include "heroes/Refusals.h"
#include "heroes/ranks/RankParams.h"
#include "heroes/roster/ShopItem.h"
#include "heroes/roster/UnlockStats.h"
#include "match/guides/TutorialView1.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/FragmentBar.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/UI2DManager.h"

namespace vq {

namespace {

constexpr int kFirstHero = 0;
/// Counted from 0. The first hero learns the ultimate skill here, which is where the guide leads.
constexpr int kUltimateLevel = 2;
constexpr int kGuideBackStep = 2;
/// The campaign guide that follows points at the second level, so it is of no use anywhere else.
constexpr int kGuidedTotalLevel = 1;

void Play(MenuSoundIndex sound) {
    AudioManager::I().PlaySound(sound);
}

}  // namespace

VQ_COMPONENT(ShopView);

void ShopView::describe(Schema<ShopView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(magnetic, shopItems, stage, txtName, txtElement, inforHero, stats, objButtonSelect, objPlayed);
    VQ_FIELDS(obj_fragment, btnBuyFragment, btnBuy, btnUnlockTicket, txtGemUnlock, txtButtonUnlockFragment,
              imgButtonUnlockFragment, sprite_unlock_default, sprite_unlock_highlight);
    VQ_FIELDS(btnUpgrade, txtCostUpgrade, imgUpgradeCurrency, iconCurrencys, btnRankup, objStones, txtStoneRankUp,
              imgStoneIcon, imgStoneProgress, objMaxRank, objMaxLevel);
    VQ_FIELDS(fxUpgrade, objBlackPanel, tutorialView, tfButtonBack);
    VQ_HANDLERS(OnSelectHero, UnlocFighter, OnUpgradeHero, OnRankup, OnShowInfoRank);
}

void ShopView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(std::move(params));
    // The screen is pooled, and may have been left in the middle of a celebration.
    stats->CloseBanner();
    fxUpgrade->Play("rest");
    magnetic->onSelectionChanged.Subscribe(this, &ShopView::OnSelectItem);
    // The carousel opens at the hero being played.
    magnetic->ScrollTo(GameManager::I().player(), false);
}

bool ShopView::PreWalkIn() {
    UI2DManager::I().ShowUI(UI2DManager::UI2D::SHOP);
    return View::PreWalkIn();
}

void ShopView::WalkedIn() {
    View::WalkedIn();
    fxUpgrade->onComplete.Subscribe(this, &ShopView::OnComplete);
    fxUpgrade->onEvent.Subscribe(this, &ShopView::OnEventFxUpgrade);
    DataManager::I().OnItemChange.Subscribe(this, &ShopView::Refresh);
    // Catches up with whatever changed before the subscription above was in place.
    Refresh();
    tutorialView->OnShow();
}

void ShopView::WalkedOut() {
    View::WalkedOut();
    // This one was made in Setup, the other three in WalkedIn. All four end here, since the next
    // opening subscribes anew.
    magnetic->onSelectionChanged.Unsubscribe(this);
    fxUpgrade->onComplete.Unsubscribe(this);
    fxUpgrade->onEvent.Unsubscribe(this);
    DataManager::I().OnItemChange.Unsubscribe(this);
}

void ShopView::OnBack() {
    // A false answer means that the guide did not move on, and this is an ordinary step back.
    // Otherwise the guides that follow are armed and the map is opened by name, wherever the
    // player came from.
    if (!tutorialView->Advance()) return GoBackToPrevious(ViewIndex::SelectMapView);
    if (GameManager::I().GetTotalLevel() == kGuidedTotalLevel) TutorialView1::Arm("SelectMapView2");
    TutorialView1::Arm("BoosterDialog");
    GameManager::I().gameMode = GameMode::VERSUS;
    GoBackTo(ViewIndex::SelectMapView);
}

bool ShopView::CloseOpenPanel() {
    // Read before closing, as the answer must tell whether there was a banner to close.
    const bool wasShown = stats->IsBannerShown();
    stats->CloseBanner();
    return wasShown;
}

int ShopView::Selected() const {
    return magnetic->Selected();
}

void ShopView::OnSelectItem() {
    Play(MenuSoundIndex::CHAR_SELECTED);
    Refresh();
}

void ShopView::OnSelectHero() {
    Play(MenuSoundIndex::CHOOSE);
    // Comes before the redraw, so that the cards mark the new choice.
    PlayAs(Selected());
    Refresh();
    stage->Cheer();
}

void ShopView::UnlocFighter(CurrencyType currency) {
    // The call makes the purchase itself when it can; only a refusal returns a value.
    if (const auto refusal = TryUnlock(Selected(), currency)) return ExplainRefusal(Selected(), *refusal);
    Play(MenuSoundIndex::UNLOCK);
    Celebrate("uprank");
}

void ShopView::OnUpgradeHero() {
    if (const auto refusal = TryLevelUp(Selected())) return RefuseLevelUp(*refusal);
    Play(MenuSoundIndex::UPGRADE);
    Celebrate("update");
    // Equality, not "at least": the banner belongs to the step from level 1 to 2 and does not
    // return at level 3.
    if (Selected() == kFirstHero && ConfigDataManager::Hero(kFirstHero).getLevel() == kUltimateLevel) {
        stats->ShowUnlockUltraSkill();
    }
    // Started with or without a banner; without one its wait is over at once.
    StartSequence(IEWaitShowUnlockUltraSkill());
}

void ShopView::RefuseLevelUp(const Refusal& refusal) {
    // The guide would go on pointing at a button that cannot work.
    tutorialView->OnTutorialComplete();
    // Only the rank cap has a remedy on this screen, so it gets a prompt that leads to OnRankup.
    // Other reasons are just explained.
    if (refusal.reason != Refusal::Reason::RankCap) return ExplainRefusal(Selected(), refusal);
    ShowOption(Localize("Other.WarningEvolve"), Localize("Other.Evolve"), {this, &ShopView::OnRankup});
}

void ShopView::OnRankup() {
    PlayClick();
    BaseDialog* dialog = DialogManager::Show(DialogIndex::PopupRankup, std::make_shared<PopupRankupParams>(Selected()));
    // Show may answer null. The redraw on closing picks up a rank-up made in the dialog, and
    // subscribing once leaves nothing behind for the next showing.
    if (dialog) dialog->onClose.SubscribeOnce(this, &ShopView::Refresh);
}

void ShopView::OnShowInfoRank() {
    PlayClick();
    DialogManager::Show(DialogIndex::PopupInforRank, std::make_shared<InforRankParams>(Selected()));
}

// Expects the change to be stored already, because it redraws first. The queued "end" is the clip
// that OnComplete waits for.
void ShopView::Celebrate(const char* clip) {
    Refresh();
    fxUpgrade->Play(clip);
    fxUpgrade->Queue("end");
}

// The hero on stage is shown anew at the effect's event, not at the press of the button. The
// event's name plays no part.
void ShopView::OnEventFxUpgrade(const std::string&) {
    stage->Show(Selected());
    stage->Cheer();
}

void ShopView::OnComplete(const std::string& clip) {
    // The panel stays as it is when another clip finishes.
    if (clip == "end") objBlackPanel->SetActive(false);
}

// Hides the guide's current step, waits frame by frame until the banner is closed, and then moves
// the guide on. From level 2 the step is set to kGuideBackStep before Advance; at level 1 Advance
// goes on from where the guide stood. The selection is read after the wait, so it is the hero
// selected by then that counts.
Sequence ShopView::IEWaitShowUnlockUltraSkill() {
    tutorialView->HideCurrent();
    while (stats->IsBannerShown()) co_await NextFrame();
    if (ConfigDataManager::Hero(Selected()).getLevel() >= kUltimateLevel) tutorialView->SetTutorialId(kGuideBackStep);
    tutorialView->Advance();
}

}  // namespace vq
