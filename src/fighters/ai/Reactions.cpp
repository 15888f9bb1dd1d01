// AIControl in the thick of it: answering the opponent's attacks, and following up its own.

#include "fighters/ai/NpcStates.h"
#include "match/battle/InGameManager.h"

namespace vq {
namespace {

// How long a block is held against each threat.
constexpr float kBlockShot = 1.5f;
constexpr float kBlockSkill = 3.5f;
constexpr float kBlockCombo = 1.0f;
// Short, because it is renewed at each signal while a combo alert stands.
constexpr float kBlockNextStep = 0.4f;

// How long a combo waits before it goes on.
constexpr float kAfterBlocked = 0.05f;
constexpr float kAfterMiss = 0.1f;
constexpr float kBeforeDash = 0.2f;

constexpr int kFurtherShotRate = 60;
// Counts the first shot too.
constexpr int kMostShotsInARow = 3;

}  // namespace

// Only adds to the alerts: one that is already raised stays raised when another state is reported.
void AIControl::Alert(StateID stateID) {
    alerts.atkCombo |= stateID == StateID::AtkComboStateID;
    alerts.atkStrong |= stateID == StateID::SuperMoveStateID;
    alerts.normalMove |= stateID == StateID::NormalMoveStateID;
    alerts.counter |= stateID == StateID::CounterStateID;
}

// Tries the answers in order and returns true once one of them takes hold. Shots and ultimates are
// answered at any distance, the other attacks only within `defend_move_range`. Each answer makes
// its own roll, so a failed one leaves a chance to the next.
bool AIControl::AnswerAlerts() {
    if (alerts.normalMove && TryBlock(aiParam.defend_rate, kBlockShot)) return true;
    if (alerts.ultimateMove) {
        // Once the dash is chosen its result is final; a refused dash does not fall back to the
        // block.
        if (WillDash(aiParam.dash_counter_rate)) return npc->TryState(npc->dashState);
        if (TryBlock(aiParam.defend_rate, kBlockSkill)) return true;
    }
    if (!IsWithin(aiParam.defend_move_range)) return false;
    // The chain stops at the first success, so one call starts one answer at most.
    return (alerts.atkCombo && TryBlock(aiParam.counter_atk_rate, kBlockCombo)) ||
           (alerts.atkStrong && TryTask(aiParam.counter_strong_atk_rate, TaskIndex::WantToAtk)) ||
           (alerts.counter && TryTask(aiParam.counter_counter_rate, TaskIndex::WantToStrongAtk));
}

bool AIControl::TryBlock(int rate, float seconds) {
    if (!WillActive(rate)) return false;
    // Set before the state is entered, because a time left below zero by the last block would end
    // the new one at its first check.
    dynamic_cast<NPCBlockState&>(*npc->blockState).SetBlockTime(seconds);
    return npc->TryState(npc->blockState);
}

// True means that the task has been changed, and callers then leave the current plan alone.
bool AIControl::TryTask(int rate, TaskIndex task) {
    if (!WillActive(rate)) return false;
    ForceChangeTask(task);
    return true;
}

void AIControl::MaybeMelee(int rate, float range) {
    if (IsWithin(range) && WillActive(rate)) ForceChangeTask(ChooseMeleeTask());
}

bool AIControl::WillDash(int rate) const {
    // Nothing is rolled for a dash that could not start.
    return npc->dashState->CanEnterState() && WillActive(rate);
}

void AIControl::DashOrRest(int rate) {
    if (WillDash(rate)) return npc->ChangeState(npc->dashState);
    EndCurrentTask();
}

void AIControl::MoveStateThinking() {
    if (StandsStill()) return;
    if (isChangingState() || AnswerAlerts()) return;
    // The melee range is tested first. There the walk is over: a counter or an attack begins, and
    // another task is ended.
    if (IsWithin(aiParam.melee_range)) {
        if (currentTask == TaskIndex::WantToCounter) return npc->ChangeState(npc->counterState);
        if (currentTask == TaskIndex::WantToAtk) return npc->ChangeState(npc->atkComboState[0]);
        EndCurrentTask();
    } else if (IsWithin(aiParam.strong_atk_range) && currentTask == TaskIndex::WantToStrongAtk) {
        npc->ChangeState(npc->superMoveState);
    }
}

void AIControl::ChargeEnergyStateThinking(bool isMaxKi) {
    if (isChangingState() || !InGameManager::I().isFighting || StandsStill()) return;
    // Full energy ends the charge before the alerts are looked at.
    if (isMaxKi) return EndCurrentTask();
    if (!AnswerAlerts()) MaybeMelee(aiParam.melee_rate, aiParam.defend_move_range);
}

void AIControl::BlockStateThinking() {
    if (StandsStill()) return;
    // Keeps the guard up between the blows of a combo, for at least 0.4 seconds from each signal.
    // The roll below may still break it off for a counterattack.
    if (alerts.atkCombo) dynamic_cast<NPCBlockState&>(*npc->blockState).SetBlockTime(kBlockNextStep);
    MaybeMelee(aiParam.block_counter_rate, aiParam.melee_range);
}

void AIControl::AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) {
    if (StandsStill()) return;
    if (isChangingState()) return;
    // The last step has no successor, so this must return before the lookup below. With four
    // steps, index 3 is the last and `at(4)` would throw.
    if (comboIndex + 1 == Fighter::kComboSteps) {
        if (isHitOp && WillDash(aiParam.dash_atk_combo_rate)) return Plan(npc->dashState, kBeforeDash);
        return CompleteTask();
    }
    BasicState* nextStep = npc->atkComboState.at(comboIndex + 1);
    // A hit goes on at once. A guarded blow may turn into a strong attack, and a miss may end the
    // combo; if those rolls fail, the next step is planned after 0.05 or 0.1 seconds.
    if (isHitOp) {
        npc->ChangeState(nextStep);
    } else if (isHitGuard) {
        if (!TryTask(aiParam.counter_block_rate, TaskIndex::WantToStrongAtk)) Plan(nextStep, kAfterBlocked);
    } else if (!TryTask(aiParam.stop_atk_rate, TaskIndex::None)) {
        Plan(nextStep, kAfterMiss);
    }
}

void AIControl::DashAtkThinging() {
    if (StandsStill()) return;
    if (isChangingState()) return;
    // Comes first, so that it closes the dash's task and not the one chosen below.
    CompleteTask();
    // The ultimate has the first roll and the ultra the second; another dash is considered only
    // when neither was chosen.
    if (npc->ultimateMoveState->CanEnterState() && TryTask(aiParam.super_skill_rate, TaskIndex::WantToUltimateMove))
        return;
    if (npc->ultraMoveState->CanEnterState() && TryTask(aiParam.ultra_skill_rate, TaskIndex::WantToUltraMove)) return;
    if (npc->dashState->CanEnterState()) dynamic_cast<DashState&>(*npc->dashState).ResetDash();
}

void AIControl::StrongAtkThinging() {
    if (StandsStill()) return;
    DashOrRest(aiParam.dash_atk_strong_rate);
}

void AIControl::CounterThinging() {
    if (StandsStill()) return;
    // A counter that ends close to the opponent goes straight into an attack, without a roll.
    if (IsWithin(aiParam.melee_range)) return ForceChangeTask(TaskIndex::WantToAtk);
    DashOrRest(aiParam.dash_atk_counter_rate);
}

void AIControl::NormalMoveThinging() {
    if (StandsStill()) return;
    // Counted before the test: after the first and second shots the count is 1 and 2 and another
    // may follow, after the third it is 3 and the row ends.
    ++normalMoveCount;
    if (npc->normalMoveState->CanEnterState() && WillActive(kFurtherShotRate) && normalMoveCount < kMostShotsInARow) {
        return dynamic_cast<NormalMoveState&>(*npc->normalMoveState).ResetMove();
    }
    // Without this the next row would start with shots already counted.
    normalMoveCount = 0;
    EndCurrentTask();
}

}  // namespace vq
