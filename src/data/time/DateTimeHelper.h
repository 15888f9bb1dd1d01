#pragma once

#include "platform/device/Device.h"

namespace vq {

/// The device's own clock. Countdowns use `TrueTime` instead.
struct DateTimeHelper {
    static DateTime GetTimeNow() { return ThisDevice().Now(); }
    static DateTime GetTimeNow(std::int64_t ticks) { return {ticks}; }

    /// Whole seconds until the last millisecond of today.
    static int TimeEndOfDay() { return ToInt(86399.999 - GetTimeNow().TimeOfDay().TotalSeconds()); }
};

}  // namespace vq
