#include "platform/device/StepPacer.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace vq {
namespace {

// A step may run this much early or late, so that the jitter of a 60 Hz display never drops or doubles one.
constexpr double kEarly = 0.25;
constexpr double kLate = 0.5;

}  // namespace

int StepPacer::StepsDue(double seconds) {
    lag = std::min(lag + seconds * kStepsPerSecond, kMostStepsPerFrame + kLate);
    const int steps = lag < 1 - kEarly ? 0 : std::max(1, ToInt(lag - kLate));
    lag -= steps;
    return steps;
}

double StepPacer::SecondsToNextStep() const {
    return std::max(0.0, 1 - lag) / kStepsPerSecond;
}

}  // namespace vq
