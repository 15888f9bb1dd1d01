#pragma once

#include "fighters/states/FighterState.h"

namespace vq {

/// A state that is never left by itself: the fighter drops to the ground, and there takes its last pose.
class EndState : public FighterState {
protected:
    EndState(Fighter& fighter, float gravity) : FighterState(fighter, StateID::NullStateID), gravity(gravity) {}

    virtual void Land() = 0;
    void Act() override;

    Vec2 velocity;

private:
    const float gravity;
};

/// Defeated; in a team, until the next member enters.
class DeadState : public EndState {
public:
    explicit DeadState(Fighter& fighter) : EndState(fighter, 900) {}

    void EnterState() override;
    void ExitState() override { ShowTrail(false); }

protected:
    void Land() override;
};

class WinState : public EndState {
public:
    explicit WinState(Fighter& fighter) : EndState(fighter, 500) {}

    void EnterState() override;

protected:
    void Land() override { Animator().Play(AnimationIndex::VICTORY, true); }
};

}  // namespace vq
