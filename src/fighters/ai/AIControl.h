#pragma once

#include "data/tables/ConfigAI.h"
#include "fighters/states/StateID.h"
#include "platform/scene/Component.h"

namespace vq {

class BasicState;
class MapInfo;
class NpcControl;

/// What the computer's fighter means to do next.
enum class TaskIndex {
    None,
    WantToAtk,
    WantToStrongAtk,
    WantToCounter,
    WantToUltimateMove,
    WantToTransform,
    WantToChargeEnergy,
    WantToNormalMove,
    WantToUltraMove,
};

/// The computer's decisions: percentage rolls and distance tests against one row of the AI table. It never acts by
/// itself; each state asks it at the moment of a choice.
class AIControl : public Component {
public:
    ConfigAIRecord aiParam;
    TaskIndex currentTask = TaskIndex::None;
    Ref<MapInfo> _currentMap;  ///< The stage, which no decision takes into account yet.

    /// Binds the fighter on the same object, and takes the row of the match's AI level.
    void InitData();

    /// Held still, the fighter ends what it is doing at its next choice and then stands, only taking hits. For tests
    /// of what a fight does while the enemy does nothing of its own.
    void HoldStill(bool still);
    bool IsHeldStill() const { return isStill; }

    /// True in `rate` cases of 100.
    static bool WillActive(int rate);
    TaskIndex ChooseMeleeTask() const;
    TaskIndex GetNewTask() const;

    void IdleStateThinking();
    void MoveStateThinking();
    void ChargeEnergyStateThinking(bool isMaxKi);
    /// After a hit on the block.
    void BlockStateThinking();
    void AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard);
    void DashAtkThinging();
    void StrongAtkThinging();
    void CounterThinging();
    void NormalMoveThinging();

    /// Goes to idle, which carries the task out.
    void ForceChangeTask(TaskIndex task);
    void EndCurrentTask() { ForceChangeTask(TaskIndex::None); }
    void CompleteTask() { currentTask = TaskIndex::None; }
    /// Also drops a planned change of state.
    void ForceStopTask();
    bool isChangingState() const { return plannedChange.IsRunning(); }

    // An alert is seen by the next decision only.
    void Alert(StateID stateID);
    void AlertUltimateMove() { alerts.ultimateMove = true; }
    void ResetAlertData() { alerts = {}; }

private:
    /// The attacks that the opponent has just begun.
    struct Alerts {
        bool normalMove = false;
        bool ultimateMove = false;
        bool atkCombo = false;
        bool atkStrong = false;
        bool counter = false;
    };

    /// Ends the task of a fighter held still; answers whether it is.
    bool StandsStill();
    bool IsWithin(float range) const;
    void CarryOutTask();
    /// Strikes after the row's delay when in range, and else closes in.
    void Approach(BasicState* attack, float range);
    /// Or else charges for it.
    void Cast(BasicState* move);
    /// These answer whether they have changed the state.
    bool AnswerAlerts();
    bool TryBlock(int rate, float seconds);
    bool TryTask(int rate, TaskIndex task);
    void MaybeMelee(int rate, float range);
    bool WillDash(int rate) const;
    void DashOrRest(int rate);

    void Plan(BasicState* nextState, float delay);
    Sequence ExecuteState(BasicState* nextState, float delay);

    Ref<NpcControl> npc;
    Alerts alerts;
    TimerHandle plannedChange;
    int normalMoveCount = 0;  ///< Shots in a row.
    bool isStill = false;
};

}  // namespace vq
