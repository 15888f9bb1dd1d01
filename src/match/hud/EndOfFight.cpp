// From the last blow to the result popup of each mode.
#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "fighters/PlayerControl.h"
#include "match/battle/BattleRules.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InGameGUI.h"
#include "match/results/PopupLose.h"
#include "match/results/PopupWin.h"
#include "match/results/PopupWin3vs3.h"
#include "platform/core/Random.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"
#include "shell/services/FirebaseAnalyticsManager.h"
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

bool DrawFreeSpinOffer() {
    return Random().Value() > 0.5f && !GameManager::I().IsHardLevel() && !TutorialFlags::isTutorial() &&
           daily::FreeSpinsAfterFights().Get() < kFreeSpinOffersPerDay;
}

void CountCampaignFight() {
    const bool isHard = GameManager::I().dif() != 0;
    DataManager::I().UpdateDailyMission(isHard ? TypeMission::STORY_MODE_HARD : TypeMission::STORY_MODE_NORMAL, 1);
}

void CountTournamentFight(std::string_view outcome) {
    DataManager::I().UpdateDailyMission(TypeMission::TOURNAMENT, 1);
    FirebaseAnalyticsManager::I().winrateTournament(outcome);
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
    if (isPlayerWin && GameManager::I().gameMode == GameMode::VERSUS) RecordCampaignWin();
    StartSequence(isPlayerWin ? ActPlayerWin() : ActNPCWin());
}

void InGameGUI::RecordCampaignWin() {
    const int level = CampaignSelection::LevelSelected();
    const int chapter = CampaignSelection::MapSelected();
    const InGameManager& battle = InGameManager::I();
    const bool isLesson = TutorialFlags::isTutorial();
    stars = StarsOfWin(isLesson ? 0 : battle.fightTime, battle.Player().HP(), battle.Player().MaxHP());
    if (IsFirstClear() && EarnsTalentSlot(level, chapter)) DataManager::I().AddSlotTalentUpgrade();
    if (isLesson) return;
    // The win, its prize and the mission that it counts for are stored in the same step, whenever a kill comes.
    DataManager::I().CacheLevelWin({level, chapter, GameManager::I().dif(), true, stars});
    popupWin->Earn();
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
    if (mode == GameMode::TOURNAMENT) WinTournamentRound();
    if (mode != GameMode::VERSUS) co_return;
    if (TutorialFlags::isTutorial()) CountCampaignFight();
    if (OffersLuckyCard()) co_await ShowUntilClosed(objLuckyCard);
    popupWin->Show();
}

Sequence InGameGUI::ActNPCWin() {
    co_await FrameLoserThenWinner(false);
    const GameMode mode = GameManager::I().gameMode;
    if (mode == GameMode::MODE_3VS3) popupLose->Show();
    if (mode == GameMode::TOURNAMENT) LoseTournament();
    if (mode != GameMode::VERSUS) co_return;
    CountCampaignFight();
    if (DrawFreeSpinOffer()) co_await ShowUntilClosed(objFreeSpin);
    popupLose->Show();
}

void InGameGUI::WinTournamentRound() {
    CountTournamentFight("win");
    DataManager::I().OnWinTournament();
    DialogManager::I().ShowPopupWinTournament();
}

void InGameGUI::LoseTournament() {
    CountTournamentFight("lose");
    AdsManager::I().ShowIS();
    InGameManager::I().ForfeitTournament();
}

}  // namespace vq
