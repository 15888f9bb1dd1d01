/*
 * Runs one timed task's next call when it is due and turns its stored moments into tick counts and
 * back. Both conversions walk StoredTimes(), so a moment that a subclass lists there is saved and
 * restored alike.
 */
#include "data/time/ScheduledTask.h"

#include "data/time/TrueTime.h"

namespace vq {

void ScheduledTask::Update(DateTime currentTime) {
    if (!nextCall) {
        TrueTime::Unschedule(*this);
    } else if (nextCall->time <= currentTime) {
        nextCall->action();
    }
}

bool ScheduledTask::BoundToLength(std::optional<DateTime>& end, DateTime now, TimeSpan length) {
    // With a length of 6 hours at 10:00, an end at 18:00 becomes 16:00, while one at 15:00 or
    // exactly 16:00 stays.
    if (!end || *end <= now + length) return false;
    end = now + length;
    return true;
}

ScheduledTask::Dictionary ScheduledTask::Serialize() {
    Dictionary dictionary;
    for (const auto& [attribute, time] : StoredTimes()) {
        dictionary[attribute] = *time ? std::optional((*time)->ticks) : std::nullopt;
    }
    return dictionary;
}

bool ScheduledTask::Deserialize(const Dictionary& dictionary) {
    for (const auto& [attribute, time] : StoredTimes()) {
        const auto found = dictionary.find(attribute);
        const std::optional<std::int64_t> ticks = found == dictionary.end() ? std::nullopt : found->second;
        *time = ticks ? DateTime::FromTicks(*ticks) : std::nullopt;
        // Stops at the first bad count: the moments before it are already overwritten, those after
        // it keep their old values.
        if (ticks && !*time) return false;
    }
    return true;
}

}  // namespace vq
