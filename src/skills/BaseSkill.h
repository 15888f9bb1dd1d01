#pragma once

#include "platform/scene/Component.h"

namespace vq {

class BaseCharacter;

/// What carries out a ki shot, an ultimate or an ultra move. A state takes it from the pool, places it and starts it.
class BaseSkill : public Component {
public:
    virtual void StartSkill(BaseCharacter& owner_);
    /// The owner tapped during a clash.
    virtual void OwnerPushSpeed(float /*speed*/) {}
    /// A sweeping beam pushes against this skill for one step.
    virtual void OppenentPushSpeed(float /*speed*/) {}
    /// Whether the skill's reach meets a fighter, which a clash needs of both sides.
    virtual bool CanHitOppenent() { return false; }
    /// Another skill has met this one. Only ki shots give way.
    virtual void GetDestroy() {}
};

}  // namespace vq
