#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace vq {

/// A seedable generator (PCG32) that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    Vec2 InsideUnitCircle();

private:
    std::uint32_t Next();

    std::uint64_t state = 0;
};

/// The source that all rules draw from.
RandomSource& Random();

/// The source for what is only looked at, so that drawing never changes play.
RandomSource& VisualRandom();

}  // namespace vq
