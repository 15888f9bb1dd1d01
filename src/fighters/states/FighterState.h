#pragma once

#include <span>

#include "fighters/Fighter.h"
#include "fighters/body/AnimationIndex.h"
#include "fighters/body/FighterMoveController2D.h"
#include "fighters/body/SpineAnimator.h"
#include "skills/effects/FighterEffectSpam.h"

namespace vq {

class BaseSkill;

/// The body of a state, which is the same whoever fights. When to leave it is added by a subclass, from the touch
/// controls (player/) or from the AI (ai/).
class FighterState : public BasicState {
public:
    void ExcuseState() override;

protected:
    FighterState(Fighter& fighter, StateID id) : BasicState(id), fighter(fighter) {}

    /// The step's work, before the run time grows.
    virtual void Act() {}

    const CharacterInfo& Stats() const { return fighter.currentPowerData(); }
    FighterMoveController2D& Mover() const { return *fighter.moveHandler; }
    SpineAnimator& Animator() const { return *fighter.animator; }
    FighterEffectSpam& Effects() const { return *fighter.effectSpam; }

    void ShowTrail(bool show) const;
    void SmashIntoGround() const;
    void Pay(float kiCost) const { fighter.SetKI(fighter.KI() - kiCost); }
    /// Proportional friction, for one step.
    static float Slowed(float speed, float friction);

    void Preload(std::span<const ParticleEffect> effects, int amount) const;
    /// From the pool, at the effect's offset and pointing along `right`. Null for an empty template.
    Object* Spawn(const ParticleEffect& effect, Vec2 right) const;
    /// Starts the skill on a spawned object, if there is one.
    BaseSkill* StartSkill(Object* spawned) const;
    /// Those of a list, sorted by time, that have fallen due since the last call. `spawned` keeps the count.
    std::span<const ParticleEffect> Due(std::span<const ParticleEffect> effects, int& spawned) const;

    Fighter& fighter;
    float runTime = 0;  ///< Each state sets it back where its own clock begins.
};

}  // namespace vq
