#pragma once

namespace vq {

/// Decides how many steps each frame runs, so that there are 60 a second whatever the display does.
class StepPacer {
public:
    /// After a longer stall the game skips the time that it missed instead of racing through it.
    static constexpr int kMostStepsPerFrame = 4;

    /// The steps to run, given the seconds since the last call.
    int StepsDue(double seconds);
    double SecondsToNextStep() const;

private:
    double lag = 1;  ///< In steps.
};

}  // namespace vq
