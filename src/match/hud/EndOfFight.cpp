// From the last blow to the result popup of each mode.
#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "data/player/PendingResult.h"
#include "fighters/PlayerControl.h"
#include "match/battle/BattleRules.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InGameGUI.h"
#include "match/results/PopupLose.h"
#include "match/results/PopupWin.h"
#include "match/results/PopupWin3vs3.h"
#include "match/results/PopupWinTournament.h"
#include "platform/core/Random.h"
#include "shell/SROptions.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"
#include "shell/services/FirebaseAnalyticsManager.h"
#include "shop/lucky/PopupLuckyCard.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {
namespace {

constexpr float kShotSeconds = 3;

bool IsFirstClear() {
    return !DataManager::I().GetCompletedLevel(CampaignSelection::LevelSelected(), GameManager::I().dif(),
                                               CampaignSelection::MapSelected());
}

bool OffersLuckyCard() {
    return IsFirstClear() && GameManager::I().isLevelBoss(CampaignSelection::LevelSelected()) &&
           !TutorialFlags::isTutorial();
}

/// Half of the time, or as the console has set it once the draw is taken.
bool DrawFreeSpinChance() {
    return SROptions::FreeSpinOffered(Random().Value() > 0.5f);
}

bool DrawFreeSpinOffer() {
    return DrawFreeSpinChance() && !GameManager::I().IsHardLevel() && !TutorialFlags::isTutorial() &&
           daily::FreeSpinsAfterFights().Get() < kFreeSpinOffersPerDay;
}

void CountCampaignFight() {
    CountFightForMissions(GameMode::VERSUS, GameManager::I().dif());
}

Sequence ShowUntilClosed(Ref<Object> offer) {
    SetActive(offer, true);
    while (offer && offer->IsActive()) co_await NextFrame();
}

Sequence Frame(bool human) {
    if (human) {
        CameraFxHandle::I().ShowP1(0, false);
    } else {
        CameraFxHandle::I().ShowP2(0, false);
    }
    co_await Seconds(kShotSeconds);
}

}  // namespace

void InGameGUI::ActEndFight(bool isPlayerWin) {
    if (std::exchange(endFight, true)) return;
    startShowDeadOne = false;
    SetActive(menuBtn, false);
    // Everything that the result earns, costs or counts is stored in the step that decides it, whichever mode; what
    // the framing and the popups show afterwards only shows it, so a stop at any moment leaves what playing on would.
    if (isPlayerWin) {
        RecordWin();
    } else {
        RecordLoss();
    }
    StartSequence(isPlayerWin ? ActPlayerWin() : ActNPCWin());
}

void InGameGUI::RecordWin() {
    StorePendingResult({});
    const GameMode mode = GameManager::I().gameMode;
    if (mode == GameMode::VERSUS) RecordCampaignWin();
    if (mode == GameMode::MODE_3VS3) popupWin3vs3->Earn();
    if (mode == GameMode::TOURNAMENT) {
        FirebaseAnalyticsManager::I().winrateTournament("win");
        CountFightForMissions(mode, GameManager::I().dif());
        DataManager::I().OnWinTournament();
        roundWon = PopupWinTournament::Earn();
    }
}

void InGameGUI::RecordLoss() {
    const GameMode mode = GameManager::I().gameMode;
    if (mode == GameMode::TOURNAMENT) FirebaseAnalyticsManager::I().winrateTournament("lose");
    SettleLostFight(PendingResult::Of(PendingOutcome::Loss, mode, GameManager::I().dif()));
}

void InGameGUI::RecordCampaignWin() {
    const int level = CampaignSelection::LevelSelected();
    const int chapter = CampaignSelection::MapSelected();
    const InGameManager& battle = InGameManager::I();
    const bool isLesson = TutorialFlags::isTutorial();
    stars = StarsOfWin(isLesson ? 0 : battle.fightTime, battle.Player().HP(), battle.Player().MaxHP());
    if (IsFirstClear() && EarnsTalentSlot(level, chapter)) DataManager::I().AddSlotTalentUpgrade();
    if (isLesson) return;
    // The win, its prize and the mission that it counts for are stored in the same step, whenever a kill comes. A
    // lucky pick's prizes are drawn first, as it comes before the win's own.
    DataManager::I().CacheLevelWin({level, chapter, GameManager::I().dif(), true, stars});
    PopupLuckyCard* luckyPick = OffersLuckyCard() && objLuckyCard ? objLuckyCard->Find<PopupLuckyCard>() : nullptr;
    if (luckyPick) luckyPick->Draw();
    popupWin->Earn(luckyPick != nullptr);
    CountCampaignFight();
}

Sequence InGameGUI::FrameLoserThenWinner(bool isPlayerWin) {
    tfControl->scale = {};
    OnHideUI();
    co_await Frame(!isPlayerWin);
    co_await Frame(isPlayerWin);
}

Sequence InGameGUI::ActPlayerWin() {
    co_await FrameLoserThenWinner(true);
    const GameMode mode = GameManager::I().gameMode;
    if (mode == GameMode::MODE_3VS3) popupWin3vs3->Show();
    if (mode == GameMode::TOURNAMENT) DialogManager::I().ShowPopupWinTournament(roundWon);
    if (mode != GameMode::VERSUS) co_return;
    if (TutorialFlags::isTutorial()) CountCampaignFight();
    if (OffersLuckyCard()) co_await ShowUntilClosed(objLuckyCard);
    popupWin->Show();
}

Sequence InGameGUI::ActNPCWin() {
    co_await FrameLoserThenWinner(false);
    const GameMode mode = GameManager::I().gameMode;
    if (mode == GameMode::MODE_3VS3) popupLose->Show();
    if (mode == GameMode::TOURNAMENT) {
        AdsManager::I().ShowIS();
        InGameManager::I().LeaveForBracket();
    }
    if (mode != GameMode::VERSUS) co_return;
    if (DrawFreeSpinOffer()) co_await ShowUntilClosed(objFreeSpin);
    popupLose->Show();
}

}  // namespace vq
