/*
 * Binds the AI to the computer's fighter states. Each class takes its behaviour from a shared body
 * and overrides mainly `CheckNextState`, the point where control passes to the AI through the
 * common `ai` reference. The AI answers by changing the fighter's state or task, so a state holds
 * only small facts about its own run, such as a roll made on entry or the time left to block.
 */
#pragma once

#include "fighters/NpcControl.h"
#include "fighters/ai/AIControl.h"
#include "fighters/states/AttackStates.h"
#include "fighters/states/MovementStates.h"
#include "fighters/states/StanceStates.h"

/// The computer's states: each adds to a shared body the moment at which the AI is asked.
namespace vq {

template <class Body>
class Thinking : public Body {
public:
    // Dereferences `npc.aiControl`, so the AI must exist before the states are built and must
    // outlive them.
    template <class... Args>
    explicit Thinking(NpcControl& npc, Args... arguments) : Body(npc, arguments...), ai(*npc.aiControl) {}

protected:
    AIControl& ai;
};

class NPCIdleState : public Thinking<IdleState> {
public:
    using Thinking::Thinking;
    void EnterState() override;
    void CheckNextState() override;

private:
    // Rolled anew at each entry.
    bool pauses = false;
};

class NPCMoveState : public Thinking<MoveState> {
public:
    using Thinking::Thinking;
    void EnterState() override;
    void CheckNextState() override { ai.MoveStateThinking(); }

protected:
    // Follows the sign of the opponent's direction, so that walking closes the distance.
    float Steering() const override { return fighter.GetOpDirection().x; }
    bool WantsToJump() override;

private:
    // Rolled once per entry; a walk that loses this roll never jumps, however far the opponent is.
    bool canJump = false;
};

class NPCDashState : public Thinking<DashState> {
public:
    using Thinking::Thinking;
    bool CanEnterState() const override { return fighter._oppenent->canBeDashAtk && DashState::CanEnterState(); }
    void CheckNextState() override;
};

class NPCBlockState : public Thinking<BlockState> {
public:
    using Thinking::Thinking;
    /// Holds the block for at least so long.
    void SetBlockTime(float time) { blockTime = std::max(blockTime, time); }
    void CheckNextState() override;

protected:
    // Time runs down only while this state acts.
    void Act() override { blockTime -= Time().delta; }
    void OnSignal() override;

private:
    // Seconds left. A request can lengthen it but not shorten it: with 1.0 left, asking for 0.4
    // keeps 1.0 and asking for 1.5 gives 1.5. The block ends below zero, not at zero.
    float blockTime = 0;
};

class NPCChargeEnergyState : public Thinking<ChargeEnergyState> {
public:
    using Thinking::Thinking;
    void CheckNextState() override { ai.ChargeEnergyStateThinking(IsFull()); }
};

class NPCCounterState : public Thinking<CounterState> {
public:
    using Thinking::Thinking;
    void CheckNextState() override;
};

class NPCAtkComboState : public Thinking<AtkComboState> {
public:
    using Thinking::Thinking;
    void EnterState() override;
    void CheckNextState() override;

private:
    // Set by the first question after `changeTime`, so that one step is not judged twice.
    bool hasAsked = false;
};

class NPCSuperMoveState : public Thinking<SuperMoveState> {
public:
    using Thinking::Thinking;
    void CheckNextState() override;
};

class NPCNormalMoveState : public Thinking<NormalMoveState> {
public:
    using Thinking::Thinking;
    void CheckNextState() override;

protected:
    /// An enemy whose rig lacks the hand's animation shoots with another of its shots.
    std::string ShotAnimation() const override;
};

}  // namespace vq
