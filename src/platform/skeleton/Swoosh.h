#pragma once

#include "platform/render/Painter.h"
#include "platform/skeleton/Rig.h"

namespace vq {

/// Bends a picture along the path of an animation's striking limb, if that leaves a streak at this time.
void DrawSwoosh(const Painter& painter, const Sprite& streak, const Rig& rig, const Skin& skin,
                const Animation& animation, float time);

}  // namespace vq
