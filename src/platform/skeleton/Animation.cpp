/*
 * Finds the two keys around a time and blends their poses by the later key's ease.
 */
#include "platform/skeleton/Animation.h"

namespace vq {
namespace {

float Eased(KeyEase ease, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case KeyEase::smooth: return t * t * (3 - 2 * t);
        case KeyEase::linear: return t;
        case KeyEase::in: return t * t;
        case KeyEase::out: return 1 - left * left * left;
        // Passes 1 before it settles: t = 0.5 gives 1.0875.
        case KeyEase::back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case KeyEase::step: return 0;
    }
    return t;
}

}  // namespace

Pose Animation::Sample(float time) const {
    // The first key strictly later, so where keys share a time the last one wins, and the span
    // divided by below is not zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().pose;
    if (next == keys.end()) return keys.back().pose;
    const Key& last = *std::prev(next);
    return Mix(last.pose, next->pose, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace vq
