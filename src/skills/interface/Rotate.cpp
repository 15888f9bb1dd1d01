/*
 * Scales the width by the cosine of a growing angle: half at 60 degrees, mirrored past 90.
 */
#include "skills/interface/Rotate.h"

#include "platform/scene/Schema.h"

namespace vq {
namespace {

constexpr float kDegreesPerSecond = 100;

}  // namespace

VQ_COMPONENT(Rotate);

void Rotate::Update() {
    angle = std::fmod(angle + kDegreesPerSecond * Time().delta, 360.0f);
    object().scale.x = width * Vec2::FromAngle(angle).x;
}

}  // namespace vq
