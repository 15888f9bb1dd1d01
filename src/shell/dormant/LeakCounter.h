#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vq {

/// What a developer's overlay would show of the live objects: how many in all, and how many of each type.
struct LeakCounter {
    int allCounters = 0;
    std::map<std::string, int> objectInstances;
    std::vector<std::pair<std::string, int>> sortedObjectInstances;
};

}  // namespace vq
