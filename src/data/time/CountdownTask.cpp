/*
 * Runs the menu countdowns and turns remaining time into text. A task keeps a single optional
 * expiry: `OnStart` hands a stored one to the clock, `OnDue` passes it to `OnExpired` once it is
 * reached, and `OnResetTimer` sets a new one and saves the profile. Without a known true time, a
 * task neither counts as running nor shows a time.
 */
#include "data/time/CountdownTask.h"

#include "data/time/CurrentUser.h"
#include "data/time/TrueTime.h"
#include "platform/text/Localization.h"

namespace vq {

std::string TimerText(TimeSpan left, TimerForm form) {
    if (left < TimeSpan{} && (form == TimerForm::WholeHours || form == TimerForm::Days)) return Localize("Timer.Up");
    left = std::max(left, TimeSpan{});
    // Forms whose hours stop at a day put the days in front, so that no countdown reads shorter than it is.
    const bool dropsDays = form == TimerForm::HourPart || form == TimerForm::Letters || form == TimerForm::Short;
    if (dropsDays && left.Days() > 0) {
        // The remainder is under a day, so this calls itself once at most: 29 h 40 min as `Short`
        // becomes 1 day and "05:40".
        return Localize("Timer.WithDays", left.Days(), TimerText(TimeSpan{left.ticks % TimeSpan::kTicksPerDay}, form));
    }
    const int hours = form == TimerForm::WholeHours ? left.Days() * 24 + left.Hours() : left.Hours();
    switch (form) {
        case TimerForm::Letters: return Localize("Timer.Letters", hours, left.Minutes(), left.Seconds());
        case TimerForm::Short: return fmt::format("{:02}:{:02}", hours, left.Minutes());
        case TimerForm::Days: return Localize("Timer.Days", left.Days(), hours, left.Minutes());
        default: return fmt::format("{:02}:{:02}:{:02}", hours, left.Minutes(), left.Seconds());
    }
}

bool CountdownTask::IsCounDown() const {
    return TrueTime::IsKnown() && ExpiredTime && *ExpiredTime >= TrueTime::Now();
}

void CountdownTask::OnResetTimer() {
    if (IsCounDown()) return;
    ExpiredTime = TrueTime::Now() + kind.delay;
    user.Save();
    OnRestarted();
}

std::string CountdownTask::Timer(TimerForm form) const {
    return TrueTime::IsKnown() && ExpiredTime ? TimerText(*ExpiredTime - TrueTime::Now(), form) : kNoTimer;
}

std::optional<ScheduledTask::NextCall> CountdownTask::OnStart(DateTime time) {
    if (BoundToLength(ExpiredTime, time, kind.delay)) user.Save();
    if (ExpiredTime) return NextCall{*ExpiredTime, {this, &CountdownTask::OnDue}};
    // `Counts` starts a first countdown here yet returns no call, so its end shows by comparing
    // times, not through `OnDue`.
    if (kind.start == StartKind::Counts) ExpiredTime = time + kind.delay;
    if (kind.start != StartKind::Idle) user.Save();
    return std::nullopt;
}

void CountdownTask::OnDue() {
    // A countdown restarted meanwhile has a later expiry and is kept.
    if (ExpiredTime && *ExpiredTime <= TrueTime::Now()) OnExpired();
    TrueTime::Unschedule(*this);
}

}  // namespace vq
