/*
 * Runs the computer's big skill moves on top of the shared skill state, which supplies the
 * sequence and calls these hooks. Entry is gated by prefab, lock, range and being on the ground;
 * the hooks then add pushes, camera effects and the taking of the screen for a final boss or in a
 * tutorial fight.
 */
#include "fighters/ai/NpcSkillState.h"

#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "fighters/states/Staging.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InGameGUI.h"
#include "platform/core/Random.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {
namespace {

constexpr float kLongestPushGap = 0.4f;

bool IsFinalBoss() {
    return GameManager::I().isFinalBoss(CampaignSelection::LevelSelected());
}

bool IsHighlighted() {
    return IsFinalBoss() || (TutorialFlags::isTutorial() && !TutorialFlags::isTutorialUI());
}

}  // namespace

void NpcSkillState::LoadData() {
    if (IsUltra() && !Skill().prefab) LogInfo("hero: {} not have data ultra skill", fighter.object().name);
    SkillMoveState::LoadData();
}

bool NpcSkillState::CanEnterState() const {
    if (IsUltra() && (fighter.LockUltraSkill || !Skill().prefab)) return false;
    // A skill without `hasRanger` starts at any distance; otherwise a distance of exactly `ranger`
    // still counts as in range.
    const bool inRange = !Data().hasRanger || fighter.GetOpDistance() <= Data().ranger;
    return inRange && !Mover().isJump() && SkillMoveState::CanEnterState();
}

void NpcSkillState::ExitState() {
    SkillMoveState::ExitState();
    ai.CompleteTask();
}

// Counts down by the step's delta and pushes only below zero, then draws the next gap. From the
// initial 0, one step makes it negative and the following call pushes.
bool NpcSkillState::Pushes() {
    const bool isDue = timeToPush < 0;
    timeToPush = isDue ? Random().Range(0.0f, kLongestPushGap) : timeToPush - Time().delta;
    return isDue;
}

void NpcSkillState::OpenStage() {
    if (IsHighlighted() && !InGameManager::I().isHightLightSkill()) TakeScreen(false, Data().zoomSize);
}

void NpcSkillState::OnFlashed() {
    if (IsFinalBoss()) CameraFxHandle::I().Flash();
}

void NpcSkillState::OnLaunch() {
    CameraFxHandle::I().ShakeNormal();
    if (IsHighlighted()) CameraFxHandle::I().ResetShow();
}

void NpcSkillState::OnContest(bool running) {
    if (!running) SetActive(InGameGUI::I().pushBtn, false);
}

void NpcSkillState::CloseStage() {
    if (IsHighlighted()) GiveScreenBack(false);
}

}  // namespace vq
