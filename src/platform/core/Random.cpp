/*
 * Turns a seed into a repeatable stream of 32-bit draws, which the other methods scale into ints,
 * floats and points. Each draw advances the one state, so the order of calls decides what a caller
 * gets.
 */
#include "platform/core/Random.h"

#include <bit>

#include "platform/core/Shared.h"

namespace vq {
namespace {

struct Sources {
    RandomSource rules;
    RandomSource visuals;
};

}  // namespace

void RandomSource::Seed(std::uint64_t seed) {
    state = 0;
    Next();
    state += seed;
    Next();
}

std::uint32_t RandomSource::Next() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int RandomSource::Range(int min, int max) {
    // Returns without drawing, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomSource::Range(float min, float max) {
    constexpr float kLargest = (1 << 24) - 1;
    return LerpUnclamped(min, max, static_cast<float>(Next() >> 8) / kLargest);
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 360.0f);
    // Without the square root, points would crowd towards the centre.
    return Vec2::FromAngle(angle) * std::sqrt(Value());
}

RandomSource& Random() {
    return Shared<Sources>().rules;
}

RandomSource& VisualRandom() {
    return Shared<Sources>().visuals;
}

}  // namespace vq
