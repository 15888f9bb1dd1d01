#include "platform/render/backend/RasterWorkers.h"

namespace vq {

RasterWorkers::RasterWorkers() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
    // What is only expected is made one picture at a time, so that a screen that prewarms several large ones does not
    // hold all their bitmaps at once.
    for (unsigned i = 0; i < count; ++i) {
        threads.emplace_back([this, urgentOnly = i > 0](const std::stop_token& stop) { Work(stop, urgentOnly); });
    }
}

std::future<Raster> RasterWorkers::Start(std::function<Raster()> job, bool urgent, Ticket* ticket) {
    const std::lock_guard lock(mutex);
    wake.notify_all();
    if (ticket) *ticket = ++lastTicket;
    return (urgent ? urgentJobs : otherJobs)
        .emplace_back(Job{lastTicket, std::packaged_task<Raster()>(std::move(job))})
        .task.get_future();
}

void RasterWorkers::Hurry(Ticket ticket) {
    const std::lock_guard lock(mutex);
    const auto job = std::ranges::find(otherJobs, ticket, &Job::ticket);
    if (job == otherJobs.end()) return;
    urgentJobs.push_back(std::move(*job));
    otherJobs.erase(job);
    wake.notify_all();
}

void RasterWorkers::Work(const std::stop_token& stop, bool urgentOnly) {
    const auto hasWork = [&] { return !urgentJobs.empty() || (!urgentOnly && !otherJobs.empty()); };
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        auto& queue = urgentJobs.empty() ? otherJobs : urgentJobs;
        std::packaged_task<Raster()> job = std::move(queue.front().task);
        queue.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace vq
