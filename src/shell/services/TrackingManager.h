#pragma once

#include <map>

#include "data/SingletonMono.h"

namespace vq {

/// Where a second tracking service would be told of events. There is none.
class TrackingManager : public SingletonMono<TrackingManager> {
public:
    void TrackEvent(std::string_view /*eventName*/, const std::map<std::string, std::string>& /*parameters*/ = {}) {}
    void TrackEvent(std::string_view /*eventName*/, std::string_view /*Key*/, std::string_view /*value*/) {}
};

}  // namespace vq
