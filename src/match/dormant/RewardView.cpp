/*
 * Works out what a finished match pays, shows it, and pays it once when the player leaves. Setup
 * runs CountPrize first, because the labels and buttons are drawn from its results. Menu, continue
 * and replay all pass through OnClaim, whose changeScene latch lets one of them pay and load the
 * scene. X2 can raise the amounts before that, and the two revive buttons return to the fight
 * without paying.
 */
#include "match/dormant/RewardView.h"

#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "data/player/DataManager.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InGameGUI.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/SceneIndex.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"
#include "shell/veils/GlobalGUI.h"
#include "shell/views/ViewManager.h"

namespace vq {

namespace {

constexpr const char* kSource = "RewardView";
constexpr int kPerfectWinBonus = 5;
constexpr int kRevivalPrice = 200;
constexpr int kLastRatingCount = 11;
constexpr int kWinsPerRatingRequest = 3;

// The counter is tested before it is raised, so the dialog is due at 0, 3, 6 and 9. A turn without
// a store page is used up all the same. From 12 on the function neither asks nor saves.
void CountWinForRating() {
    DataManager& data = DataManager::I();
    if (data.saveData.ratingCounter > kLastRatingCount) return;
    const bool isItsTurn = data.saveData.ratingCounter++ % kWinsPerRatingRequest == 0;
    if (isItsTurn && HasStorePage()) DialogManager::Show(DialogIndex::RatingDialog);
    data.SaveGameData();
}

// The tutorial is tested before the mode, so it leads to the map whatever the mode is. A mode that
// is not named here ends at VersusView.
ViewIndex OnwardView() {
    if (TutorialFlags::isTutorial()) return ViewIndex::SelectMapView;
    const GameMode mode = GameManager::I().gameMode;
    if (mode == GameMode::ARCADE || mode == GameMode::SURVIVAL) return ViewIndex::ArcadeView;
    return mode == GameMode::VERSUS ? ViewIndex::StoryModeView : ViewIndex::VersusView;
}

}  // namespace

VQ_COMPONENT(RewardView);

void RewardView::describe(Schema<RewardView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(objWin, objLose, LBL_REWARD, LBL_BONUS, txtX2, BTN_REBORN, BTN_REBORN_DIAMOND, BTN_CONTINUE, BTN_REMATCH,
              BTN_X2, bonusWhenLose, BTN_MAIN_MENU);
    VQ_HANDLERS(OnMainMenu, OnContinue, OnReplay, X2, OnReborn, OnRebornDiamond);
}

void RewardView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(std::move(params));
    if (InGameGUI* hud = InGameGUI::Find()) hud->HideAll();
    changeScene = false;
    if (GameManager::I().isWin) CountWinForRating();
    CountPrize();
    ShowAmounts();
    ShowButtons();
}

// A perfect win worth 100 with buffgold set gives a reward of 200 and a bonus of 10; a win that is
// not perfect has no bonus. A survival run that ends in defeat with a reward above 0 pays like a
// win and adds totalBonus. Any other loss is set to 0 for both.
void RewardView::CountPrize() {
    const GameManager& match = GameManager::I();
    const int factor = DataManager::I().saveData.buffgold ? 2 : 1;
    reward = factor * match.GetZenieReward();
    bonus = factor * (!match.isWin ? match.totalBonus : match.isPrefectWin ? kPerfectWinBonus : 0);
    paysAsWin = match.isWin || (match.gameMode == GameMode::SURVIVAL && reward > 0);
    if (!paysAsWin) reward = bonus = 0;
}

void RewardView::ShowAmounts() {
    LBL_REWARD->SetText(Format("x{0}", reward));
    LBL_BONUS->SetText(Format("x{0}", bonus));
}

void RewardView::ShowButtons() {
    const InGameManager* battle = InGameManager::Find();
    // Without a battle in the scene there is nothing to revive. While a revive is on offer the
    // rematch and the video bonus stay hidden; they appear once it is used up.
    const bool canRevive = !paysAsWin && battle && battle->RebornCounter < InGameManager::sMaxReborn;
    SetActive(objWin, paysAsWin);
    SetActive(objLose, !paysAsWin);
    SetActive(BTN_CONTINUE, paysAsWin);
    SetActive(BTN_REBORN, canRevive);
    SetActive(BTN_REBORN_DIAMOND, canRevive);
    SetActive(BTN_REMATCH, !paysAsWin && !canRevive);
    SetActive(BTN_X2, !canRevive);
    txtX2->SetText(paysAsWin ? Localize("Result.DoubleCoins") : Localize("Result.GetCoins", bonusWhenLose));
    BTN_REBORN->grey = !AdsManager::I().IsVideoReady();
}

bool RewardView::OnClaim() {
    PlayClick();
    // The latch is set before paying, so a second press, or another exit button, gets false and
    // adds no coins.
    if (std::exchange(changeScene, true)) return false;
    DataManager::I().AddZeni(reward + bonus, kSource);
    AdsManager::I().ShowIS();
    return true;
}

void RewardView::OnMainMenu() {
    if (!OnClaim()) return;
    GameManager::I().ClearToMenu();
    LoadMainScene();
}

void RewardView::OnContinue() {
    if (!OnClaim()) return;
    GameManager::I().ClearToMenu(OnwardView(), nullptr);
    LoadMainScene();
}

void RewardView::OnReplay() {
    if (!OnClaim()) return;
    GameManager& match = GameManager::I();
    match.gameMode == GameMode::VERSUS ? match.ResetVernusMatch() : match.ResetNewMatch();
    LoadMainScene();
}

void RewardView::X2() {
    const auto whenClosed = [this](bool isRewarded) {
        // Double hides the button, so a further video that closes later finds it inactive and
        // cannot double again.
        if (isRewarded && BTN_X2->ActiveSelf()) Double();
    };
    AdsManager::I().ShowRewardBasedVideo("X2_Win", {this, whenClosed});
}

// After a win, 100 and 5 become 200 and 10. After a plain loss both are 0, so bonusWhenLose is all
// that gets paid.
void RewardView::Double() {
    reward *= 2;
    bonus += paysAsWin ? bonus : bonusWhenLose;
    ShowAmounts();
    SetActive(BTN_X2, false);
}

void RewardView::OnReborn() {
    // The screen stays until the video has paid, or one that is skipped would leave a dead fight with no way out.
    const auto whenClosed = [](bool isRewarded) {
        if (!isRewarded) return;
        ViewManager::SwitchView(ViewIndex::EmptyView);
        InGameManager::I().Reborn();
    };
    AdsManager::I().ShowRewardBasedVideo("Reborn", {this, whenClosed});
}

void RewardView::OnRebornDiamond() {
    DataManager& data = DataManager::I();
    // Exactly 200 coins are enough. With 199 nothing is spent, and the message and the shop open
    // instead.
    if (data.zeni() < kRevivalPrice) {
        ShowMessage(Localize("Result.CannotAfford"));
        return OpenShop(ShopPanel::GEMS);
    }
    data.SpendZeni(kRevivalPrice, kSource);
    ViewManager::SwitchView(ViewIndex::EmptyView);
    InGameManager::I().Reborn();
}

}  // namespace vq
