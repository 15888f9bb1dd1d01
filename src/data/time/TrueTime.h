#pragma once

#include "data/SingletonMono.h"
#include "platform/device/DateTime.h"

namespace vq {

class ScheduledTask;

/// The game's clock and the scheduler of its timed tasks. It reads the device's clock once, in universal time, and then
/// counts real time, so changing that clock during a run has no effect.
class TrueTime : public SingletonMono<TrueTime> {
public:
    /// Seconds of play toward the next online-time reward.
    int time_get_online_reward = 0;

    static TrueTime& main() { return I(); }

    /// False until the clock's first step.
    static bool IsKnown();
    /// Throws while the time is not known.
    static DateTime Now();

    /// Starts a task, as soon as the time is known, in place of any other with its identity.
    static void Schedule(ScheduledTask& task);
    /// Takes effect from the next step.
    static void Unschedule(ScheduledTask& task);

    void OnResetTimeGetRewardOnline();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

private:
    void CountPlayTime();
    void StorePlayTime() const;

    double uncountedSeconds = 0;
};

}  // namespace vq
