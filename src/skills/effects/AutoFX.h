#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Sends a pooled effect back when its time is up.
class AutoDestroyFX : public Component {
public:
    static void describe(Schema<AutoDestroyFX>& schema);

    void OnSpawned() override;

private:
    float lifeTime = 1;
};

/// Drifts an effect through the world.
class AutoMoveFX : public Component {
public:
    static void describe(Schema<AutoMoveFX>& schema);

    void Update() override;

private:
    Vec2 moveDirection;
    float speed = 0;
};

/// Keeps an effect level, however the move has aimed it.
class StayUpright : public Component {
public:
    void LateUpdate() override { object().SetWorldAngle(0); }
};

}  // namespace vq
