#include "data/time/TrueTime.h"

#include "data/Saturating.h"
#include "data/time/DateTimeHelper.h"
#include "data/time/ScheduledTask.h"
#include "platform/core/Time.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"

namespace vq {

namespace {

constexpr const char* kPlayTimeKey = "time_get_online_reward";

struct Clock {
    std::optional<DateTime> now;
    Refs<ScheduledTask> waiting;  ///< Scheduled before the time was known.
    Refs<ScheduledTask> tasks;
    Refs<ScheduledTask> unscheduledTasks;

    void RunDueTasks() {
        for (const Ref<ScheduledTask>& leaving : std::exchange(unscheduledTasks, {})) std::erase(tasks, leaving);
        // A copy, since a task's call may schedule others.
        for (const Ref<ScheduledTask>& task : Refs<ScheduledTask>(tasks)) {
            if (task) task->Update(*now);
        }
    }
};

}  // namespace

VQ_COMPONENT(TrueTime);

bool TrueTime::IsKnown() {
    return Shared<Clock>().now.has_value();
}

DateTime TrueTime::Now() {
    if (!IsKnown()) throw std::logic_error("Current time is unknow. NTP servers are not avaliable.");
    return *Shared<Clock>().now;
}

void TrueTime::Schedule(ScheduledTask& task) {
    Clock& clock = Shared<Clock>();
    if (!clock.now) return clock.waiting.push_back(task);

    std::erase(clock.unscheduledTasks, &task);
    std::erase_if(clock.tasks, [&](const Ref<ScheduledTask>& other) {
        return !other || (!task.uniqueID.empty() && other->uniqueID == task.uniqueID);
    });
    clock.tasks.push_back(task);
    task.Initialize(*clock.now);
}

void TrueTime::Unschedule(ScheduledTask& task) {
    Shared<Clock>().unscheduledTasks.push_back(task);
}

void TrueTime::OnResetTimeGetRewardOnline() {
    time_get_online_reward = 0;
    Prefs().SetInt(kPlayTimeKey, 0);
}

void TrueTime::Awake() {
    time_get_online_reward = Prefs().GetInt(kPlayTimeKey);
}

void TrueTime::Start() {
    Clock& clock = Shared<Clock>();
    // Universal time, so that travelling or the end of summer time moves no timer. The device's clock already
    // includes this step, which the first update adds.
    clock.now = DateTimeHelper::GetUtcNow().AddSeconds(-Time().elapsed);
    for (const Ref<ScheduledTask>& task : std::exchange(clock.waiting, {})) {
        if (task) Schedule(*task);
    }
}

void TrueTime::Update() {
    Clock& clock = Shared<Clock>();
    clock.now = Now().AddSeconds(Time().elapsed);
    clock.RunDueTasks();
    CountPlayTime();
}

void TrueTime::CountPlayTime() {
    uncountedSeconds += Time().delta;
    if (uncountedSeconds < 1) return;
    uncountedSeconds -= 1;
    time_get_online_reward = SaturatingAdd(time_get_online_reward, 1);
    // Stored as it accrues: a phone ends a game in the background without a quit.
    StorePlayTime();
}

void TrueTime::StorePlayTime() const {
    Prefs().SetInt(kPlayTimeKey, time_get_online_reward);
}

void TrueTime::OnFocus(bool hasFocus) {
    if (!hasFocus) StorePlayTime();
}

void TrueTime::OnQuit() {
    StorePlayTime();
}

}  // namespace vq
