#include "platform/render/backend/RasterWorkers.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vq {

RasterWorkers::RasterWorkers() {
#ifdef __GLIBC__
    // Otherwise each thread's heap keeps the largest bitmaps that it ever made.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
    for (unsigned i = 0; i < count; ++i) threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

std::future<Raster> RasterWorkers::Start(std::function<Raster()> job, bool urgent) {
    const std::lock_guard lock(mutex);
    wake.notify_one();
    return queue.emplace(urgent ? queue.begin() : queue.end(), std::move(job))->get_future();
}

void RasterWorkers::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
        std::packaged_task<Raster()> job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace vq
