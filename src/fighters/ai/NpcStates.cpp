/*
 * Decides when each of the computer's states asks the AI for its next step. The shared bodies do
 * the acting and count `runTime`; the checks here compare it with the state's data and hand over
 * to `ai`, which changes the state or the task.
 */
#include "fighters/ai/NpcStates.h"

#include "fighters/body/SpineAnimator.h"
#include "platform/core/Random.h"
#include "platform/skeleton/Rig.h"
#include "platform/skeleton/Skeleton.h"

namespace vq {
namespace {

constexpr float kJumpDistance = 150;
constexpr std::string_view kAnyShot = "Normal_Skill";

bool OneIn(int chances) {
    return Random().Range(0, chances) == 1;
}

}  // namespace

void NPCIdleState::EnterState() {
    IdleState::EnterState();
    pauses = OneIn(4);
}

void NPCIdleState::CheckNextState() {
    // Without a pause the AI is asked at every check; with one, not before `idle_time` has passed.
    if (!pauses || runTime >= ai.aiParam.idle_time) ai.IdleStateThinking();
}

void NPCMoveState::EnterState() {
    MoveState::EnterState();
    canJump = OneIn(2);
}

bool NPCMoveState::WantsToJump() {
    // The roll comes last, so it is made only while the other conditions hold.
    return canJump && !fighter._oppenent->isStrongSkill && fighter.GetOpDistance() >= kJumpDistance && OneIn(5);
}

void NPCDashState::CheckNextState() {
    // The end is tested first, because a time past `endTime` may be past `changeTime` too and
    // would otherwise never end the dash.
    if (runTime > Data().endTime) {
        ai.EndCurrentTask();
    } else if (runTime > Data().changeTime) {
        ai.DashAtkThinging();
    }
}

void NPCBlockState::CheckNextState() {
    if (blockTime < 0) ai.EndCurrentTask();
}

void NPCBlockState::OnSignal() {
    BlockState::OnSignal();
    ai.BlockStateThinking();
}

void NPCCounterState::CheckNextState() {
    if (!IsOver()) return;
    if (counterActive) return ai.CounterThinging();
    ai.EndCurrentTask();
}

void NPCAtkComboState::EnterState() {
    AtkComboState::EnterState();
    // Each combo step asks the AI once; without this reset a later entry would never ask.
    hasAsked = false;
}

void NPCAtkComboState::CheckNextState() {
    if (runTime > Data().endTime) {
        fighter.ChangeState(fighter.idleState);
    } else if (runTime > Data().changeTime && !std::exchange(hasAsked, true)) {
        ai.AtkComboThinking(comboIndex, outcome.isHitOP, outcome.isHitBlock);
    }
}

void NPCSuperMoveState::CheckNextState() {
    if (!IsOver()) return;
    if (isHitOP) return ai.StrongAtkThinging();
    ai.EndCurrentTask();
}

void NPCNormalMoveState::CheckNextState() {
    if (IsOver()) ai.NormalMoveThinging();
}

std::string NPCNormalMoveState::ShotAnimation() const {
    const std::string& hand = HandAnimation();
    const Rig& rig = Animator().SkeletonAnimation().Data();
    if (rig.FindAnimation(hand)) return hand;
    for (const auto& [name, animation] : rig.animations) {
        // Takes the first match in the rig's own order.
        if (name.find(kAnyShot) != std::string::npos) return name;
    }
    // With no shot in the rig at all, the missing name is returned as it is.
    return hand;
}

}  // namespace vq
