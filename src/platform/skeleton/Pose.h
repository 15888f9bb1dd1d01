#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Math.h"

namespace vq {

inline constexpr int kMaxBones = 24;
inline constexpr int kMaxLegs = 2;
inline constexpr int kMaxSwitches = 4;

/// One attitude of a rig, the same for every build. docs/animation.md explains the channels.
struct Pose {
    std::array<float, kMaxBones> angles{};
    std::array<Vec2, kMaxLegs> feet{};       ///< The ankle's x, and the sole's height over the floor.
    std::array<float, kMaxLegs> kneesOut{};  ///< 0 bends a knee forwards, 1 the other way, as in a wide squat.
    std::array<std::uint8_t, kMaxSwitches> variants{};  ///< Indices into `Rig::variants`.
    Vec2 at;                                            ///< Where the root bone is.
    Vec2 scale{1, 1};                                   ///< Squash and stretch about the origin; x below 0 turns round.
    float roll = 0;                                     ///< Turns the finished figure about its root bone.
    float twist = 0;                                    ///< At 1 the near and far limbs have changed places.
    float wind = 0;                                     ///< Degrees by which hair and cloth are blown up.
    float drape = 0;                                    ///< Flattens hair and cloth against the floor, from 0 to 1.
};

/// The pose between two others; `t` may overshoot.
Pose Mix(const Pose& from, const Pose& to, float t);

}  // namespace vq
