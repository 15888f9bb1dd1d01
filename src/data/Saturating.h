#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vq {

/// Brings a wide result back to an int, stopping at the ends of its range.
constexpr int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(std::int64_t a, std::int64_t b) {
    return Saturated(a + b);
}

}  // namespace vq
