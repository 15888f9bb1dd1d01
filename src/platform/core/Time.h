#pragma once

#include <cstdint>

#include "platform/core/Shared.h"

namespace vq {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// The engine's clocks, as of the running step.
struct StepClock {
    float scale = 1;           ///< Game seconds per real second; 0 freezes the game. Takes effect from the next step.
    float delta = 0;           ///< Game seconds in this step.
    double now = 0;            ///< Game seconds since the start.
    double realNow = 0;        ///< Unscaled seconds since the start, counted in steps.
    double elapsed = 0;        ///< Wall-clock seconds since the last step: uncapped, suspension included.
    double sceneLoadedAt = 0;  ///< `now` when the scene was loaded.
    std::int64_t step = 0;
};

inline StepClock& Time() {
    return Shared<StepClock>();
}

}  // namespace vq
