#pragma once

#include "fighters/states/FighterState.h"

namespace vq {

/// On guard, facing the opponent; or coming down from a jump.
class IdleState : public FighterState {
public:
    explicit IdleState(Fighter& fighter) : FighterState(fighter, StateID::IdleStateID) {}

    void EnterState() override;

protected:
    void Act() override;

private:
    void StandOnceLanded();

    bool isStanding = false;
    bool isFalling = false;
};

/// Running and jumping.
class MoveState : public FighterState {
public:
    explicit MoveState(Fighter& fighter) : FighterState(fighter, StateID::MoveStateID) {}

    void EnterState() override;

protected:
    /// From -1, full speed to the left, to 1.
    virtual float Steering() const = 0;
    /// Asked in each step on the ground.
    virtual bool WantsToJump() = 0;
    void Act() override;

    float speed = 0;

private:
    void Jump();
    void FollowJump();
    void KickUpDust();

    float dustTimer = 0;
    bool isJump = false;
    bool isFalling = false;
};

/// Vanishes, and strikes from right beside the opponent.
class DashState : public FighterState {
public:
    explicit DashState(Fighter& fighter) : FighterState(fighter, StateID::DashStateID) {}

    bool CanEnterState() const override { return fighter.KI() >= Data().kiCost; }
    void EnterState() override { ResetDash(); }
    /// Another dash, paid anew, without leaving the state.
    void ResetDash();

protected:
    const DashStateData& Data() const { return Stats().dashStateData; }
    void Act() override;

private:
    bool isAtk = false;
};

}  // namespace vq
