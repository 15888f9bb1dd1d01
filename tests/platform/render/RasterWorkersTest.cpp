#include "platform/render/backend/RasterWorkers.h"

#include <gtest/gtest.h>

namespace vq {

// Only one thread takes what is not urgent, so a long job of that kind holds up the rest until one is hurried.
TEST(RasterWorkers, AHurriedJobDoesNotWaitBehindOneThatIsOnlyExpected) {
    RasterWorkers workers;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::future<Raster> slow = workers.Start(
        [released] {
            released.wait();
            return Raster{};
        },
        false);
    RasterWorkers::Ticket ticket = 0;
    std::future<Raster> needed = workers.Start([] { return Raster{{2, 3}}; }, false, &ticket);
    workers.Hurry(ticket);
    workers.Hurry(ticket);  // Once it has left the queue, there is nothing to hurry.

    const bool done = needed.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    release.set_value();
    ASSERT_TRUE(done);
    EXPECT_EQ(needed.get().bitmap.width, 2);
    slow.get();
}

}  // namespace vq
