#pragma once

#include "data/time/ScheduledTask.h"

namespace vq {

class CurrentUser;

/// How a remaining time reads.
enum class TimerForm {
    WholeHours,  ///< "29:40:10", then "Timeup", translated.
    HourPart,    ///< "05:40:10", or "1D 05:40:10" beyond a day, then zeros.
    Letters,     ///< "05H 40M 10S" with the language's units, with the days in front beyond a day, then zeros.
    Short,       ///< "05:40", or "1D 05:40" beyond a day, then zeros.
    Days,        ///< "1D 05H 40M" with the language's units, then "Timeup", translated.
};

/// What a timer shows while there is nothing to count.
inline constexpr const char* kNoTimer = "...";

std::string TimerText(TimeSpan left, TimerForm form);

/// A cool-down or a time window of the menus. Its expiry is stored with the profile.
class CountdownTask : public ScheduledTask {
public:
    /// What a task without an expiry does when the profile starts.
    enum class StartKind { Counts, Saves, Idle };

    struct Kind {
        const char* name;
        const char* element;  ///< In the profile.
        TimeSpan delay;
        StartKind start;
        TimerForm form = TimerForm::WholeHours;
    };

    CountdownTask(CurrentUser& user, const Kind& kind) : ScheduledTask(kind.name), kind(kind), user(user) {}

    const Kind kind;
    std::optional<DateTime> ExpiredTime;

    bool IsCounDown() const;
    bool IsCountDown() const { return IsCounDown(); }
    /// Starts the countdown, unless it runs.
    void OnResetTimer();

    std::string GetTimer() const { return Timer(kind.form); }
    std::string GetTimerMinutesAndHour() const { return Timer(TimerForm::Short); }
    std::string GetTimerMinutesAndHourAndSecond() const { return Timer(TimerForm::HourPart); }

    std::vector<StoredTime> StoredTimes() override { return {{"time", &ExpiredTime}}; }

protected:
    std::optional<NextCall> OnStart(DateTime time) override;
    virtual void OnRestarted() {}
    /// When a countdown that was running at the profile's start has run out.
    virtual void OnExpired() { ExpiredTime.reset(); }

private:
    std::string Timer(TimerForm form) const;
    void OnDue();

    CurrentUser& user;
};

}  // namespace vq
