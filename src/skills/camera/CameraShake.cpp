/*
 * Offsets the object at random from the place saved on enabling, and puts it back there once the
 * time runs out.
 */
#include "skills/camera/CameraShake.h"

#include "platform/core/Random.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(CameraShake);

void CameraShake::describe(Schema<CameraShake>& schema) {
    VQ_FIELDS(maxShakeAmount);
}

void CameraShake::Begin(float seconds, float radius) {
    currentDration = shakeDuration = seconds;
    shakeAmount = radius;
}

void CameraShake::Update() {
    if (Time().scale == 0) return;
    if (shakeDuration <= 0) {
        object().at = originalPos;
        return;
    }
    object().at = originalPos + VisualRandom().InsideUnitCircle() * shakeAmount;
    shakeDuration -= Time().delta;
    // The factor stays 1 until half the time is left, then compounds every step: with 0.2 of 0.8
    // seconds left it is 0.5.
    shakeAmount *= Clamp01(2 * shakeDuration / currentDration);
}

}  // namespace vq
