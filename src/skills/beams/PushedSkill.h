#pragma once

#include "skills/MultiHitSkill.h"

namespace vq {

/// A skill that advances by a push speed, which its owner's taps raise and a sweeping beam works against.
class PushedSkill : public MultiHitSkill {
public:
    static void describe(Schema<PushedSkill>& schema);

    void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
    void OppenentPushSpeed(float speed) override { oppSpeed = speed; }

protected:
    void Launch() override;
    void Touch(const Target& target) override;
    /// This step's way, backwards when pushed harder. It uses up the opposing push.
    float TakeStep() { return Time().delta * (currentSpeed - std::exchange(oppSpeed, 0.0f)); }
    bool IsHeldByHit() const { return hitStopMove && hitTime > 0; }

    float height = 0;  ///< A beam's thickness, or a ball's radius.
    float moveSpeed = 1;

private:
    bool slowWhenHit = false;
    float slowSpeed = 0;
    bool hitStopMove = false;
    float currentSpeed = 0;
    float oppSpeed = 0;
};

/// A ball that swells in place, and then rolls at the opponent.
class UltraRollingBall : public PushedSkill {
public:
    static void describe(Schema<UltraRollingBall>& schema);

    bool CanHitOppenent() override { return MeetsFighter(Reach()); }

private:
    void Launch() override;
    void Run() override;
    physics::Contacts Reach() const override { return CircleAt(object().Position(), height); }

    float delay = 0;
};

}  // namespace vq
