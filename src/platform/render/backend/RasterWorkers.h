#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/render/backend/Raster.h"

namespace vq {

/// A few threads that rasterise pictures, so that a new screen's are made side by side.
class RasterWorkers {
public:
    RasterWorkers();

    /// An urgent job is one that the frame waits for; it goes first, and all threads but one take no other.
    std::future<Raster> Start(std::function<Raster()> job, bool urgent);

private:
    void Work(const std::stop_token& stop, bool urgentOnly);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<Raster()>> urgentJobs;
    std::deque<std::packaged_task<Raster()>> otherJobs;
    std::vector<std::jthread> threads;  ///< Last, so that they stop before the rest goes.
};

}  // namespace vq
