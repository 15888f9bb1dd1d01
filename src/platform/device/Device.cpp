#include "platform/device/Device.h"

#include <chrono>
#include <ctime>

#include "platform/core/Time.h"

namespace vq {
namespace {

TimeSpan SinceFirstStep() {
    return TimeSpan::FromSeconds(Time().realNow);
}

TimeSpan ZoneOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

DateTime Device::Now() const {
    return simulatedStart ? UtcNow() : UtcNow() + ZoneOffset();
}

DateTime Device::UtcNow() const {
    if (simulatedStart) return *simulatedStart + SinceFirstStep();
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::From(1970, 1, 1) + TimeSpan{sinceEpoch.count() / 100};
}

void Device::SetClock(DateTime now) {
    simulatedStart = now - SinceFirstStep();
}

Device& ThisDevice() {
    return Shared<Device>();
}

}  // namespace vq
