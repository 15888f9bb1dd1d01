// How a fight begins: at the start of a battle, after a revive, and with the next enemy of a survival run.
#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InGameGUI.h"
#include "match/stage/MapInfo.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "shell/audio/AudioManager.h"
#include "shell/veils/GlobalGUI.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {
namespace {

constexpr float kVeilSeconds = 0.5f;
constexpr float kWalkSeconds = 1;
constexpr float kChargeSeconds = 2;
constexpr float kBannerSeconds = 2.7f;
constexpr float kArrivalSeconds = 3;
constexpr Vec2 kArrivalOffset{0, 30};

}  // namespace

// With the waits below, a fight begins about 0.5 + 2 + 2.7 = 5.2 seconds after this starts, and
// one second later in the tutorial, where the fighters walk in first.
Sequence InGameManager::StartFight() {
    isStarting = true;
    co_await Seconds(kVeilSeconds);
    AudioManager::I().PlayMusic(VisualRandom().Value() > 0.5f ? MusicIndex::GAME_2 : MusicIndex::GAME_3);
    GlobalGUI::I().loadBattle->HideLoadBattle();
    hideLoading = true;
    co_await IEStartGame();
}

Sequence InGameManager::IEStartGame() {
    isStarting = true;
    // Stops the clock and the kill options until both fighters have started; the flag is raised
    // again only at the end.
    isFighting = false;
    if (TutorialFlags::isTutorial()) co_await WalkToMarks();
    npcP2->ChangeState(npcP2->chargeEnergyState);
    playerP1->ChangeState(playerP1->chargeEnergyState);
    co_await Seconds(kChargeSeconds);
    InGameGUI::I().ExcuteReadyFX();
    co_await Seconds(kBannerSeconds);
    SetActive(InGameGUI::I().menuBtn, true);
    playerP1->StartFight();
    npcP2->StartFight();
    isFighting = true;
    isStarting = false;
}

// Both moves run side by side, so one wait of the same length covers them, and the idle animation
// begins on arrival.
Sequence InGameManager::WalkToMarks() {
    tween::Move(npcP2->object(), currentMap->p2SpawmPoint->Position(), kWalkSeconds);
    tween::Move(playerP1->object(), currentMap->p1SpawmPoint->Position(), kWalkSeconds);
    co_await Seconds(kWalkSeconds);
    npcP2->PlayAnimation("idle_3_1");
    playerP1->PlayAnimation("idle_3_1");
}

void InGameManager::Reborn() {
    // The fall's loss was pending while the offer was open; the fight goes on instead.
    HoldFightUnderWay();
    // Without this the next BattleEnd would return at its latch and the revived fight could never
    // finish.
    isEndBattle = false;
    isFighting = false;
    playerP1->Reborn();
    CameraFxHandle::I().ResetShow();
    StartSequence(StartFight());
}

void InGameManager::CreateNewNpcEnemy() {
    GameManager::I().NextEnemy();
    StartSequence(SpawmNewNpc());
}

Sequence InGameManager::SpawmNewNpc() {
    // CreateNPC overwrites npcP2, so the beaten fighter is held here. It stays in the scene
    // through both waits, about six seconds, and is destroyed last.
    const Ref<NpcControl> beaten = npcP2;
    CreateNPC();
    // Replaces the stage mark that CreateNPC used with a place 30 units along y from the beaten
    // fighter.
    npcP2->object().SetPosition(beaten->Position() + kArrivalOffset);
    PairFighters();
    co_await NextFrame();
    npcP2->PlaySound(SoundIndex::TELEPORT);
    npcP2->PlayAnimation("Tranform_2_2");
    co_await Seconds(kArrivalSeconds);
    npcP2->StartFight();
    // The camera gets the new pair only after the arrival. isFighting is not touched in this
    // sequence, so the clock is not stopped for it.
    CameraFxHandle::I().SetP(playerP1->object(), npcP2->object());
    co_await Seconds(kArrivalSeconds);
    beaten->object().DestroyNow();
}

}  // namespace vq
