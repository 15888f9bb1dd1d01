#pragma once

#include "platform/tween/Tween.h"
#include "skills/MultiHitSkill.h"

namespace vq {

/// A skill that strikes in a circle around its owner.
class Rush : public MultiHitSkill {
public:
    static void describe(Schema<Rush>& schema);

    bool CanHitOppenent() override { return MeetsFighter(Reach()); }

protected:
    physics::Contacts Reach() const override;
    void PlayHitSound() const;

private:
    float height = 0;  ///< The circle's radius.
};

/// A flurry on the spot, after a wind-up. Its hits are fifths of one record, and the last takes the remainder.
class UltraCycloneRush : public Rush {
public:
    static void describe(Schema<UltraCycloneRush>& schema);

private:
    void Launch() override;
    void Run() override;
    void SplitRecord();
    Prefab LighterFx() const override { return FxOf(hitData); }
    void OnStruck() override { PlayHitSound(); }

    float delay = 0;
};

/// Carries its owner across the stage, and the opponent too from the first hit on.
class UltraWaveRush : public Rush {
public:
    static void describe(Schema<UltraWaveRush>& schema);

private:
    void Launch() override;
    void Run() override;
    void Carry();

    float speed = 0;
    float timeLeft = 0;
    Vec2 moveDirect;
};

/// Throws its owner to a point ahead, striking once on the way.
class UltraPounceRush : public Rush {
public:
    static void describe(Schema<UltraPounceRush>& schema);

    UltraPounceRush() { isOneHit = true; }

    std::string Flaw() const override { return speed > 0 ? "" : "a leap needs a speed"; }

private:
    void Launch() override;
    void Run() override { CheckHit(); }
    void CleanUp() override { ownerLeap.Kill(); }
    void OnStruck() override { PlayHitSound(); }
    void OnFinalHit() override {}
    Vec2 GetTargetPos() const;

    float speed = 0;
    float space = 0;  ///< The leap's length.
    Tween ownerLeap;
};

}  // namespace vq
