#pragma once

#include "fighters/states/FighterState.h"

namespace vq {

/// Pushed back and stunned by a hit. A signal is a further hit, from which the reaction starts again.
class HitState : public FighterState {
public:
    HitData hitData;  ///< A copy, since a skill's own record may be gone before the stun is.

    void EnterState() override;
    void CheckNextState() override;
    /// Where the hit sends the fighter.
    Vec2 Direction() const { return direction; }

protected:
    using FighterState::FighterState;

    virtual void ShowImpact() = 0;
    void OnSignal() override;
    bool IsPushed() const { return runTime < hitData.moveTime; }
    void Slide();

    Vec2 direction;

private:
    float speed = 0;
};

/// A flinch.
class HitNormalState : public HitState {
public:
    explicit HitNormalState(Fighter& fighter) : HitState(fighter, StateID::HitNormalStateID) {}

protected:
    void ShowImpact() override;
    void Act() override;
};

/// Sent flying: off the walls and the sky, and down to the ground.
class HitHardState : public HitState {
public:
    explicit HitHardState(Fighter& fighter) : HitState(fighter, StateID::HitHardStateID) {}

    void EnterState() override;
    void ExitState() override;

protected:
    void ShowImpact() override;
    void Act() override;
};

}  // namespace vq
