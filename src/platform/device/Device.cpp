/*
 * Tells the time from the system clock or from a simulated one that advances with the engine's
 * time. Whether `simulatedStart` holds a value decides between them, for the time and the zone
 * alike.
 */
#include "platform/device/Device.h"

#include <chrono>
#include <ctime>

#include "platform/core/Time.h"

namespace vq {
namespace {

TimeSpan SinceFirstStep() {
    return TimeSpan::FromSeconds(Time().realNow);
}

TimeSpan SystemZoneOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

DateTime Device::Now() const {
    return UtcNow() + ZoneOffset();
}

TimeSpan Device::ZoneOffset() const {
    return simulatedStart ? simulatedZone : SystemZoneOffset();
}

DateTime Device::UtcNow() const {
    if (simulatedStart) return *simulatedStart + SinceFirstStep();
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A `TimeSpan` is built here from units of 100 nanoseconds, so 1,500 ns become 15.
    return DateTime::From(1970, 1, 1) + TimeSpan{sinceEpoch.count() / 100};
}

void Device::SetClock(DateTime now, TimeSpan zone) {
    simulatedZone = zone;
    // Taking off the time already run makes `UtcNow` give `now - zone` at this moment. Set to
    // 12:00 in zone +2 h, 30 s into the run, the start becomes 09:59:30.
    simulatedStart = now - zone - SinceFirstStep();
}

Device& ThisDevice() {
    return Shared<Device>();
}

}  // namespace vq
