#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Jitters its object about its place: at full radius for half of a shake, then dying away.
class CameraShake : public Component {
public:
    static void describe(Schema<CameraShake>& schema);

    void Shake() { Begin(0.8f, maxShakeAmount); }
    void ShakeShort() { Begin(0.25f, maxShakeAmount / 3); }

    void OnEnable() override { originalPos = object().at; }
    void Update() override;

private:
    void Begin(float seconds, float radius);

    float maxShakeAmount = 0.7f;
    float shakeAmount = 0;
    float shakeDuration = 0;  ///< Seconds left.
    float currentDration = 0;
    Vec2 originalPos;
};

}  // namespace vq
