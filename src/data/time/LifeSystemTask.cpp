/*
 * Keeps the energy count in the preferences and its refill times in the profile. Spending below
 * the maximum starts a refill through `StartRefill`; `OnDue` then books the points gained, follows
 * an unlimited period, or, while full, looks again after a second. Each of its paths sets the next
 * call itself. `UpdateNotification` keeps a reminder for the moment the energy will be full.
 */
#include "data/time/LifeSystemTask.h"

#include "data/Saturating.h"
#include "data/notifications/GameNotificationsManager.h"
#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "data/time/DateTimeHelper.h"
#include "data/time/TrueTime.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"

namespace vq {

namespace {

constexpr const char* kKey = "life";
constexpr const char* kFullKey = "Reminder.EnergyFull";

/// While full, the task looks this often for energy having been spent.
constexpr TimeSpan kWatchInterval{TimeSpan::kTicksPerSecond};

}  // namespace

int LifeSystemTask::LifeCurrent() const {
    return Prefs().GetInt(kKey, MaxLife);
}

void LifeSystemTask::SetLifeCurrent(int life) {
    Prefs().SetInt(kKey, life);
}

void LifeSystemTask::AddLife(int life) {
    // During unlimited energy nothing is spent, and nothing is added either.
    if (TrueTime::IsKnown() && unlimitedLivesEnd) return;
    if (LifeCurrent() >= 0) SetLifeCurrent(SaturatingAdd(LifeCurrent(), life));
    StartRefill();
    user.Save();
    DataManager::I().OnItemChange();
    UpdateNotification();
}

void LifeSystemTask::Refuel() {
    // Energy above the maximum is kept: 40 becomes 100, 130 stays 130.
    SetLifeCurrent(std::max(LifeCurrent(), MaxLife));
    nextLifeTime.reset();
    OnDue();
    user.Save();
    UpdateNotification();
}

void LifeSystemTask::SetUnlimitedLives(int hours, int minutes) {
    // A running period is extended, not replaced: with one hour left, two more end three hours
    // from now. The end must be set before `Refuel`, whose `OnDue` schedules by it.
    const DateTime from = GetUnlimitedHours() > 0 ? *unlimitedLivesEnd : TrueTime::Now();
    unlimitedLivesEnd = from.AddHours(hours).AddMinutes(minutes);
    Refuel();
}

float LifeSystemTask::GetUnlimitedHours() const {
    return TrueTime::IsKnown() && unlimitedLivesEnd ? float((*unlimitedLivesEnd - TrueTime::Now()).TotalHours()) : 0;
}

void LifeSystemTask::StartRefill() {
    // In the step that spends from full, so that a kill right after the fee cannot lose the refill.
    if (nextLifeTime || LifeCurrent() >= MaxLife || !TrueTime::IsKnown()) return;
    nextLifeTime = TrueTime::Now() + cooldownTime;
    CallAt(*nextLifeTime);
}

bool LifeSystemTask::IsWaitingForPoint() const {
    return !IsFull() && *nextLifeTime > TrueTime::Now();
}

float LifeSystemTask::GetLifeProgression() const {
    if (!TrueTime::IsKnown()) return 0;
    // With 1 of the 3 minutes left this gives 1 - 1/3, about 0.67.
    return IsWaitingForPoint() ? 1 - float((*nextLifeTime - TrueTime::Now()).TotalMinutes() / TimeLife) : 1;
}

std::string LifeSystemTask::GetTimer() const {
    if (GetUnlimitedHours() > 0) return TimerText(*unlimitedLivesEnd - TrueTime::Now(), TimerForm::WholeHours);
    if (!TrueTime::IsKnown() || !nextLifeTime) return kNoTimer;
    // A point that is due but not yet booked shows a whole cool-down, "00:03:00", since a negative
    // time would read as run out.
    return TimerText(IsWaitingForPoint() ? *nextLifeTime - TrueTime::Now() : cooldownTime, TimerForm::WholeHours);
}

std::optional<ScheduledTask::NextCall> LifeSystemTask::OnStart(DateTime time) {
    const Action update{this, &LifeSystemTask::OnDue};
    if (LifeCurrent() >= MaxLife) return NextCall{time + kWatchInterval, update};
    if (unlimitedLivesEnd) return NextCall{*unlimitedLivesEnd, update};
    const bool moved = !nextLifeTime || BoundToLength(nextLifeTime, time, cooldownTime);
    if (!nextLifeTime) nextLifeTime = time + cooldownTime;
    if (moved) user.Save();
    UpdateNotification();
    return NextCall{*nextLifeTime, update};
}

void LifeSystemTask::OnDue() {
    const DateTime now = TrueTime::Now();
    if (unlimitedLivesEnd) return UpdateUnlimited(now);

    if (LifeCurrent() >= MaxLife) {
        nextLifeTime.reset();
    } else if (nextLifeTime) {
        CatchUp(now);
    } else {
        nextLifeTime = now + cooldownTime;
        UpdateNotification();
    }
    CallAt(nextLifeTime.value_or(now + kWatchInterval));
    // Skipped while full, or the watch would write the profile every second.
    if (nextLifeTime) user.Save();
}

void LifeSystemTask::UpdateUnlimited(DateTime now) {
    if (*unlimitedLivesEnd <= now) {
        unlimitedLivesEnd.reset();
    } else {
        UpdateNotification();
    }
    CallAt(unlimitedLivesEnd.value_or(now + kWatchInterval));
    user.Save();
}

void LifeSystemTask::CatchUp(DateTime now) {
    // Rounds up, as `nextLifeTime` itself stands for the first point: 7 minutes past it, 7 + 3
    // minutes less one tick, over 3, gives 3 points, and the time moves 9 minutes on, to 2 minutes
    // from now. The cap needs energy below the maximum, which `OnDue` has checked.
    const std::int64_t due = ((now - *nextLifeTime).ticks + cooldownTime.ticks - 1) / cooldownTime.ticks;
    const std::int64_t points = std::clamp<std::int64_t>(due, 0, std::int64_t{MaxLife} - LifeCurrent());
    SetLifeCurrent(SaturatingAdd(LifeCurrent(), points));
    *nextLifeTime += TimeSpan{points * cooldownTime.ticks};
    if (LifeCurrent() >= MaxLife) nextLifeTime.reset();
    UpdateNotification();
    DataManager::I().OnItemChange();
}

void LifeSystemTask::UpdateNotification() const {
    LogDebug("UpdateNotification");
    if (!GameNotificationsManager::Initialized()) return;
    const int id = GameNotificationsManager::IdOf(kFullKey);
    if (unlimitedLivesEnd || IsFull()) return GameNotificationsManager::I().CancelNotification(id);

    // The next point comes at `nextLifeTime`, hence the 1 taken off: at 90 energy the other 9
    // points take 27 more minutes. `IsFull` above also ruled out an empty time.
    const DateTime full = nextLifeTime->AddMinutes(TimeLife * (MaxLife - 1.0 - LifeCurrent()));
    GameNotificationsManager::Remind(id, std::string(kApplicationName), Localize(kFullKey),
                                     DateTimeHelper::ToLocal(full));
}

}  // namespace vq
