#pragma once

#include "platform/device/Device.h"

namespace vq {

/// The device's own clock, for what follows the local day or weekday. Countdowns use `TrueTime` instead.
struct DateTimeHelper {
    static DateTime GetTimeNow() { return ThisDevice().Now(); }
    static DateTime GetTimeNow(std::int64_t ticks) { return {ticks}; }
    static DateTime GetUtcNow() { return ThisDevice().UtcNow(); }
    /// A moment of the game's clock, which counts in universal time, on the device's local clock.
    static DateTime ToLocal(DateTime universal) { return universal + ThisDevice().ZoneOffset(); }

    /// Whole seconds until the last millisecond of today.
    static int TimeEndOfDay() { return ToInt(86399.999 - GetTimeNow().TimeOfDay().TotalSeconds()); }
};

}  // namespace vq
