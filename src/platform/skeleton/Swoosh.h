#pragma once

#include "platform/skeleton/Rig.h"

namespace vq {

class Painter;

/// Paints the streak behind an animation's striking limb, if it has one at this time, in the skin's glow colour.
void DrawSwoosh(const Painter& painter, const Rig& rig, const Skin& skin, const Animation& animation, float time);

}  // namespace vq
