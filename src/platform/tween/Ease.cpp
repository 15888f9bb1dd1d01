/*
 * Maps linear progress to eased progress. One "in" curve per family is enough, since `Evaluate`
 * derives the "out" and "in-out" forms by mirroring it.
 */
#include "platform/tween/Ease.h"

#include "platform/core/Math.h"

namespace vq {
namespace {

// Four parabolas, each reaching 1 where it meets the next. `top` is the lowest value of a hop, at
// `centre`: the second one dips to 0.75 and is back at 1 when t is 2 / 2.75.
float BounceOut(float t) {
    constexpr float kGravity = 7.5625f, kSpan = 2.75f;
    const auto hop = [t](float centre, float top) {
        return kGravity * (t - centre / kSpan) * (t - centre / kSpan) + top;
    };
    if (t < 1 / kSpan) return hop(0, 0);
    if (t < 2 / kSpan) return hop(1.5f, 0.75f);
    return t < 2.5f / kSpan ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of the enumeration; the other two forms mirror it.
constexpr float (*kCurves[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are answered exactly, as some curves miss them: the exponential one gives 2^-10 at
    // 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    if (ease == Ease::Step) return 0;
    // Relies on the enumeration listing In, Out and InOut of each family in the order of
    // `kCurves`. `OutCubic` gives index 4, so curve 1 in form 1, and 0.5 becomes 1 - 0.125 =
    // 0.875.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto in = kCurves[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace vq
