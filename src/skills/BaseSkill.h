#pragma once

#include "skills/Striker.h"

namespace vq {

/// What carries out a ki shot, an ultimate or an ultra move. A state takes it from the pool, places it and starts it.
class BaseSkill : public Striker {
public:
    /// The physics layer of both fighters' shots and beams.
    static constexpr std::string_view kLayer = "Skill";

    void StartSkill(BaseCharacter& owner_);
    /// The owner tapped during a clash.
    virtual void OwnerPushSpeed(float /*speed*/) {}
    /// A sweeping beam pushes against this skill for one step.
    virtual void OppenentPushSpeed(float /*speed*/) {}
    /// Whether the skill's reach meets a fighter, which a clash needs of both sides.
    virtual bool CanHitOppenent() { return false; }
    /// Another skill has met this one. Only ki shots give way.
    virtual void GetDestroy() {}

    /// What is wrong with the template's values; empty when nothing is.
    virtual std::string Flaw() const { return {}; }

    void Update() final;
    /// Taken back: its moves and pending calls end with it.
    void OnDisable() final;

protected:
    /// A share of a split hit pushes so many times less, which keeps the victim in the way of the next.
    static constexpr float kPushDivisor = 100;

    /// What a skill tells its owner's state.
    enum class News { Ended, HeldByTaps, LostClash };

    /// Skills are reused, so this sets all that a cast changes.
    virtual void Launch() = 0;
    /// One step of a cast.
    virtual void Run() {}
    virtual void CleanUp() {}

    Blow BlowOf(HitDataIndexName name) const;
    void Report(News news) const;
    Vec2 OpponentPosition() const;
    /// A slow close-up of the owner, if that is the player.
    void FocusOnPlayer() const;
    bool IsPlayers() const;

private:
    bool casting = false;
};

}  // namespace vq
