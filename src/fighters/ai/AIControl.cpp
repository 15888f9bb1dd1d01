// Tasks: choosing one, and carrying it out.

#include "fighters/ai/AIControl.h"

#include "data/match/GameManager.h"
#include "data/tables/ConfigDataManager.h"
#include "fighters/NpcControl.h"
#include "match/battle/InGameManager.h"
#include "match/stage/MapInfo.h"
#include "platform/core/Random.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

// From afar, ki below this means charging for certain; from here up to kLowKi the row's charge
// rate decides.
constexpr float kEmptyKi = 30;
constexpr float kLowKi = 100;

int Roll() {
    return Random().Range(0, 10000) % 100;
}

}  // namespace

VQ_COMPONENT(AIControl);

void AIControl::InitData() {
    npc = object().FindInParents<NpcControl>();
    // The stage is optional: without a tagged object the reference stays unset.
    if (Object* stage = Object::FindWithTag(MapInfo::kTag)) _currentMap = stage->Find<MapInfo>();
    const int level = GameManager::I().GetEnemyAILevel();
    LogDebug("------------------>> enemy ai:{}", level);
    aiParam = ConfigDataManager::configAI().records.at(level);
}

void AIControl::HoldStill(bool still) {
    isStill = still;
    if (still) ForceStopTask();
}

bool AIControl::StandsStill() {
    // Ending the task also sends the fighter to idle, where IdleStateThinking starts no new one
    // while it is held.
    if (isStill) EndCurrentTask();
    return isStill;
}

bool AIControl::WillActive(int rate) {
    // A roll lies between 0 and 99, so a rate of 0 never passes and 100 always does.
    return Roll() < rate;
}

bool AIControl::IsWithin(float range) const {
    return npc->GetOpDistance() < range;
}

TaskIndex AIControl::ChooseMeleeTask() const {
    // One roll is cut into bands, so the rates add up: with 50 for the combo and 30 for the strong
    // attack, 0 to 49 is a combo, 50 to 79 a strong attack and 80 to 99 a counter.
    const int roll = Roll();
    if (roll < aiParam.atk_combo_rate) return TaskIndex::WantToAtk;
    if (roll < aiParam.atk_combo_rate + aiParam.atk_strong_rate) return TaskIndex::WantToStrongAtk;
    return TaskIndex::WantToCounter;
}

// The order sets the priorities, and each test rolls anew, so a later rate applies to what the
// earlier ones left: from afar, a melee rate of 50 and a normal skill rate of 40 give that skill
// 20 cases in 100 of those that reach the melee roll. Close by, a failed melee roll ends in None,
// and the next idle decision tries again.
TaskIndex AIControl::GetNewTask() const {
    const bool canTransform = !npc->isMaxPowerLevel();
    if (canTransform && npc->IsMaxKi() && (WillActive(aiParam.transorm_rate) || npc->_oppenent->isMaxPowerLevel())) {
        return TaskIndex::WantToTransform;
    }
    const bool isFar = npc->GetOpDistance() > aiParam.melee_range;
    if (isFar) {
        if (npc->KI() < kEmptyKi) return TaskIndex::WantToChargeEnergy;
        if (npc->KI() < kLowKi && WillActive(aiParam.charge_rate)) return TaskIndex::WantToChargeEnergy;
        if (canTransform && WillActive(aiParam.transorm_rate)) return TaskIndex::WantToTransform;
    }
    if (WillActive(aiParam.melee_rate)) return ChooseMeleeTask();
    if (!isFar) return TaskIndex::None;
    if (WillActive(aiParam.normal_skill_rate)) return TaskIndex::WantToNormalMove;
    if (WillActive(aiParam.super_skill_rate)) return TaskIndex::WantToUltimateMove;
    if (WillActive(aiParam.ultra_skill_rate)) return TaskIndex::WantToUltraMove;
    return TaskIndex::None;
}

void AIControl::IdleStateThinking() {
    // A planned strike waits out its delay in idle; without the isChangingState test, each idle
    // step would plan it afresh.
    if (npc->trainingMode || isChangingState() || !InGameManager::I().isFighting) return;
    if (npc->_oppenent->isDead()) return npc->ChangeState(npc->winState);
    if (!isStill) CarryOutTask();
}

void AIControl::CarryOutTask() {
    switch (currentTask) {
        // Choosing takes one call and carrying out the next, so a new task starts at the following
        // idle decision.
        case TaskIndex::None: currentTask = GetNewTask(); return;
        case TaskIndex::WantToAtk: return Approach(npc->atkComboState[0], aiParam.melee_range);
        case TaskIndex::WantToStrongAtk: return Approach(npc->superMoveState, aiParam.strong_atk_range);
        case TaskIndex::WantToCounter: return Approach(npc->counterState, aiParam.melee_range);
        case TaskIndex::WantToNormalMove: return Cast(npc->normalMoveState);
        case TaskIndex::WantToUltimateMove: return Cast(npc->ultimateMoveState);
        case TaskIndex::WantToUltraMove: return Cast(npc->ultraMoveState);
        case TaskIndex::WantToTransform:
        // Both tasks lead to the same state; currentTask stays set and still tells them apart
        // there.
        case TaskIndex::WantToChargeEnergy: return npc->ChangeState(npc->chargeEnergyState);
    }
}

void AIControl::Approach(BasicState* attack, float range) {
    if (IsWithin(range)) return Plan(attack, aiParam.action_delay);
    // The task is kept while closing in, so that idle can take it up again. A distance equal to
    // the range still counts as too far.
    npc->ChangeState(npc->moveState);
}

void AIControl::Cast(BasicState* move) {
    if (!npc->TryState(move)) npc->ChangeState(npc->chargeEnergyState);
}

void AIControl::ForceChangeTask(TaskIndex task) {
    // Set before the change, as idle works from currentTask. A planned change is left running
    // here; ForceStopTask is what drops it.
    currentTask = task;
    npc->ChangeState(npc->idleState);
}

void AIControl::ForceStopTask() {
    currentTask = TaskIndex::None;
    plannedChange.Stop();
}

void AIControl::Plan(BasicState* nextState, float delay) {
    plannedChange = StartSequence(ExecuteState(nextState, delay));
}

Sequence AIControl::ExecuteState(BasicState* nextState, float delay) {
    co_await Seconds(delay);
    // The range is not measured again after the delay, so an opponent who has stepped away in the
    // meantime does not call off the strike.
    npc->ChangeState(nextState);
}

}  // namespace vq
