#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/skeleton/Pose.h"

namespace vq {

/// How a key is approached from the one before.
enum class KeyEase { smooth, linear, in, out, back, step };

/// A named run of poses, with the events along it.
struct Animation {
    struct Key {
        float time = 0;
        KeyEase ease = KeyEase::smooth;
        Pose pose;
    };

    struct Marker {
        float time = 0;
        std::string name;
    };

    /// The streak that a fast limb leaves between two times.
    struct Swoosh {
        int bone = 0;
        float from = 0;
        float to = 0;
    };

    std::string name;
    std::vector<Key> keys;       ///< In order of time; never empty.
    std::vector<Marker> events;  ///< In order of time.
    std::optional<Swoosh> swoosh;

    float Duration() const { return keys.back().time; }
    /// Holds the first and last poses outside the keys.
    Pose Sample(float time) const;
};

}  // namespace vq
