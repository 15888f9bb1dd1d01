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

    /// Tells a job that was started apart from the others.
    using Ticket = std::uint64_t;

    /// An urgent job is one that the frame waits for; it goes first, and all threads but one take no other.
    std::future<Raster> Start(std::function<Raster()> job, bool urgent, Ticket* ticket = nullptr);
    /// Makes a job urgent that was not, if it has not begun: a frame has come to need what was only expected.
    void Hurry(Ticket ticket);

private:
    struct Job {
        Ticket ticket;
        std::packaged_task<Raster()> task;
    };

    void Work(const std::stop_token& stop, bool urgentOnly);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Job> urgentJobs;
    std::deque<Job> otherJobs;
    Ticket lastTicket = 0;
    std::vector<std::jthread> threads;  ///< Last, so that they stop before the rest goes.
};

}  // namespace vq
