/*
 * Blends two poses channel by channel, letting some overshoot and holding others between their
 * ends.
 */
#include "platform/skeleton/Pose.h"

namespace vq {

Pose Mix(const Pose& from, const Pose& to, float t) {
    Pose mixed;
    for (int i = 0; i < kMaxBones; ++i) mixed.angles[i] = LerpUnclamped(from.angles[i], to.angles[i], t);
    for (int i = 0; i < kMaxLegs; ++i) {
        // Unlike the angles, feet do not follow an overshooting `t`, so an ease that swings past
        // its key leaves them at their target.
        mixed.feet[i] = Lerp(from.feet[i], to.feet[i], t);
        mixed.kneesOut[i] = Lerp(from.kneesOut[i], to.kneesOut[i], t);
    }
    // Indices cannot be blended, so the variants change over at the halfway point.
    mixed.variants = t < 0.5f ? from.variants : to.variants;
    mixed.at = LerpUnclamped(from.at, to.at, t);
    mixed.scale = LerpUnclamped(from.scale, to.scale, t);
    mixed.roll = LerpUnclamped(from.roll, to.roll, t);
    mixed.twist = LerpUnclamped(from.twist, to.twist, t);
    mixed.wind = LerpUnclamped(from.wind, to.wind, t);
    mixed.drape = Lerp(from.drape, to.drape, t);
    return mixed;
}

}  // namespace vq
