/*
 * Joins shared state bodies to the player's controls through one template. Controlled supplies the
 * input, the body does the step's work, and the subclass decides in CheckNextState when to leave.
 * Some bodies also ask the subclass questions through hooks, such as how far to steer or whether
 * energy may rise.
 */
#pragma once

#include "fighters/PlayerControl.h"
#include "fighters/states/AttackStates.h"
#include "fighters/states/MovementStates.h"
#include "fighters/states/StanceStates.h"

/// The player's states: each adds to a shared body what the controls mean in it.
namespace vq {

// `input` is bound once, at construction. The player's `inputCtr` must therefore be set before its
// states are made, and what it points to must outlive them; a later change of the pointer is not
// followed.
template <class Body>
class Controlled : public Body {
public:
    // Further arguments go on to the body: PlayerAtkComboState(player, 2) gives AtkComboState a
    // `comboIndex` of 2.
    template <class... Args>
    explicit Controlled(PlayerControl& player, Args... arguments)
        : Body(player, arguments...), input(*player.inputCtr) {}

protected:
    const InputManager& input;
};

class PlayerIdleState : public Controlled<IdleState> {
public:
    using Controlled::Controlled;
    void CheckNextState() override;
};

class PlayerMoveState : public Controlled<MoveState> {
public:
    using Controlled::Controlled;
    void EnterState() override;
    void CheckNextState() override;

protected:
    float Steering() const override;
    bool WantsToJump() override;
};

class PlayerDashState : public Controlled<DashState> {
public:
    using Controlled::Controlled;
    void CheckNextState() override;
};

class PlayerBlockState : public Controlled<BlockState> {
public:
    using Controlled::Controlled;
    void CheckNextState() override;
};

class PlayerChargeEnergyState : public Controlled<ChargeEnergyState> {
public:
    using Controlled::Controlled;
    void CheckNextState() override;

protected:
    bool GainsEnergy() const override;
    void OnFilled() override;
};

class PlayerCounterState : public Controlled<CounterState> {
public:
    using Controlled::Controlled;
    void CheckNextState() override;
};

class PlayerAtkComboState : public Controlled<AtkComboState> {
public:
    using Controlled::Controlled;
    void CheckNextState() override;
};

class PlayerSuperMoveState : public Controlled<SuperMoveState> {
public:
    using Controlled::Controlled;
    void CheckNextState() override;
};

class PlayerNormalMoveState : public Controlled<NormalMoveState> {
public:
    using Controlled::Controlled;
    void CheckNextState() override;
};

}  // namespace vq
