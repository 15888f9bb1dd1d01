#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/device/DateTime.h"

namespace vq {

/// A timed task of the profile. The clock asks it at each step whether its next call is due.
class ScheduledTask : public Referable {
public:
    struct NextCall {
        DateTime time;
        Action action;
    };

    /// A moment that the profile stores for the task, under an attribute's name.
    struct StoredTime {
        const char* attribute;
        std::optional<DateTime>* value;
    };

    explicit ScheduledTask(std::string uniqueID) : uniqueID(std::move(uniqueID)) {}

    /// The clock keeps one task of each identity.
    const std::string uniqueID;

    void Initialize(DateTime time) { nextCall = OnStart(time); }
    /// Runs the next call if it is due. That call must set another or unschedule the task, or it runs again.
    void Update(DateTime currentTime);

    virtual std::vector<StoredTime> StoredTimes() { return {}; }

    /// The stored moments by attribute, as ticks; none where a moment is not set.
    using Dictionary = std::map<std::string, std::optional<std::int64_t>, std::less<>>;
    Dictionary Serialize();
    /// False when a tick count is outside the calendar. A moment that is not in the dictionary is not set.
    bool Deserialize(const Dictionary& dictionary);

protected:
    /// The first call, if there is anything to do.
    virtual std::optional<NextCall> OnStart(DateTime time) = 0;
    void SetNextCall(Action action, DateTime time) { nextCall = {time, std::move(action)}; }
    /// Brings a stored end that lies more than its length ahead, after the clock was set back, to one length from
    /// now, so that no timer waits longer than it lasts. True when it moved.
    static bool BoundToLength(std::optional<DateTime>& end, DateTime now, TimeSpan length);

private:
    std::optional<NextCall> nextCall;
};

}  // namespace vq
