/*
 * Turns the player's controls into state changes. Each CheckNextState tests the inputs in order of
 * priority, and standing and running share TryAction so that both start the same actions. Where
 * the result of TryState is used, a refusal lets the next choice have its turn. Moves that run on
 * a clock go back to idle once it has run out.
 */
#include "fighters/player/PlayerStates.h"

#include "data/match/LessonFlags.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InputManager.h"
#include "match/hud/InputNote.h"
#include "platform/text/Localization.h"

namespace vq {
namespace {

constexpr float kJumpTilt = 0.75f;

bool IsSteering(const InputManager& input) {
    return input.moveX != 0 || input.moveY != 0;
}

// Block outranks charge, but a refused block still lets a held charge through.
bool TryStance(Fighter& fighter, const InputManager& input) {
    return (input.blockHold && fighter.TryState(fighter.blockState)) ||
           (input.charge && fighter.TryState(fighter.chargeEnergyState));
}

bool TrySkill(Fighter& fighter, const InputManager& input) {
    return (input.beam && fighter.TryState(fighter.ultimateMoveState)) ||
           (input.ultra && fighter.TryState(fighter.ultraMoveState));
}

/// What a fighter who stands or runs can start. True when the step's decision is made.
bool TryAction(Fighter& fighter, const InputManager& input) {
    if (TryStance(fighter, input)) return true;
    // A ki press ends the decision even when the shot is refused, so an attack or steering in the
    // same step is ignored.
    if (input.ki) {
        fighter.TryState(fighter.normalMoveState);
        return true;
    }
    return TrySkill(fighter, input) || (input.attack && fighter.TryState(fighter.atkComboState[0]));
}

}  // namespace

void PlayerIdleState::CheckNextState() {
    if (TryAction(fighter, input)) return;
    // While standing, steering outranks teleport; PlayerMoveState tests them the other way round.
    if (IsSteering(input)) {
        fighter.ChangeState(fighter.moveState);
    } else if (input.teleport) {
        fighter.TryState(fighter.dashState);
    }
}

void PlayerMoveState::EnterState() {
    // Starts from the mover's present speed, since the base does not reset `speed` and the last
    // run's value would still be there.
    speed = Mover().velocity.x;
    MoveState::EnterState();
}

float PlayerMoveState::Steering() const {
    return input.moveX;
}

bool PlayerMoveState::WantsToJump() {
    // A stick at 0.5 counts as steering and keeps the run going, but does not jump.
    return input.moveY > kJumpTilt;
}

void PlayerMoveState::CheckNextState() {
    if (TryAction(fighter, input)) return;
    if (input.teleport) {
        fighter.TryState(fighter.dashState);
    } else if (!IsSteering(input)) {
        fighter.ChangeState(fighter.idleState);
    }
}

void PlayerDashState::CheckNextState() {
    if (runTime > Data().endTime) {
        // The dash restarts without leaving the state, so its entry condition is asked here before
        // ResetDash takes the ki cost again.
        fighter.ChangeState(fighter.idleState);
    } else if (input.teleport && CanEnterState()) {
        ResetDash();
    }
}

void PlayerBlockState::CheckNextState() {
    if (!input.blockHold) fighter.ChangeState(fighter.idleState);
}

bool PlayerChargeEnergyState::GainsEnergy() const {
    return InGameManager::I().isFighting || TutorialFlags::isTutorial();
}

void PlayerChargeEnergyState::OnFilled() {
    InputNote::I().ShowNoti(Localize("Other.FullKi"));
}

void PlayerChargeEnergyState::CheckNextState() {
    if (input.blockPress) return fighter.ChangeState(fighter.counterState);
    if (input.beam) {
        fighter.TryState(fighter.ultimateMoveState);
        return;
    }
    if (TrySkill(fighter, input)) return;
    if (input.attack) return fighter.ChangeState(fighter.superMoveState);
    // Letting go of charge leads to idle only in a fight and after the wind-up.
    if (InGameManager::I().isFighting && !input.charge && !IsWindingUp()) fighter.ChangeState(fighter.idleState);
}

void PlayerCounterState::CheckNextState() {
    // A block still held is resumed only if `counterActive` is false; otherwise the counter ends
    // in idle.
    if (IsOver()) fighter.ChangeState(!counterActive && input.blockHold ? fighter.blockState : fighter.idleState);
}

void PlayerAtkComboState::CheckNextState() {
    if (runTime > Data().endTime) return fighter.ChangeState(IsSteering(input) ? fighter.moveState : fighter.idleState);
    if (runTime <= Data().changeTime) return;
    // Between `changeTime` and `endTime` an earlier step accepts nothing but the next attack. If
    // there were 4 steps, indexes 0 to 2 would wait for it, and index 3 could go on to a stance, a
    // ki shot or a skill.
    if (comboIndex + 1 < Fighter::kComboSteps) {
        if (input.attack) fighter.ChangeState(fighter.atkComboState[comboIndex + 1]);
        return;
    }
    if (TryStance(fighter, input) || (input.ki && fighter.TryState(fighter.normalMoveState))) return;
    TrySkill(fighter, input);
}

void PlayerSuperMoveState::CheckNextState() {
    // How long this takes depends on contact: IsOver uses `endAtkTime` after it and `endMoveTime`
    // without it.
    if (IsOver()) fighter.ChangeState(fighter.idleState);
}

void PlayerNormalMoveState::CheckNextState() {
    if (IsOver()) fighter.ChangeState(fighter.idleState);
}

}  // namespace vq
