#pragma once

#include "skills/BaseSkill.h"

namespace vq {

/// A beam that stands up from its owner and comes down like a blade. It is the one skill that starts a clash: when it
/// meets another beam, and both could reach their opponents, it pushes that beam back.
class UltraSweepBeam : public BaseSkill {
public:
    static void describe(Schema<UltraSweepBeam>& schema);

    void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
    /// Whether the ray meets a fighter as it points now.
    bool CanHitOppenent() override { return MeetsFighter(Ray()); }
    std::string Flaw() const override { return delay > delayScale ? "" : "delay must exceed delayScale"; }

private:
    /// Decided once in a cast, by the first beam that the ray meets.
    enum class Clash { Undecided, On, Off };

    void Launch() override;
    void Run() override;
    void CheckHit();
    /// True while the clash takes the blow that the opponent would get.
    bool PushAgainst(BaseSkill& other);
    void Strike(const Target& target);
    physics::Contacts Ray() const;

    float height = 0;      ///< The beam's length.
    float moveSpeed = 1;   ///< Degrees a second, and also the push before any tap.
    float delay = 0;       ///< Before it turns and strikes.
    float delayScale = 0;  ///< Before it starts to grow into view.

    Blow hitData;
    Clash clash = Clash::Undecided;
    TimerHandle rising;
    float currentSpeed = 0;
    float _skillDirect = 1;
    float turnedInClash = 0;
    bool isEndSkill = false;
};

}  // namespace vq
