/*
 * Feeds StepPacer frame times and counts the fixed steps it asks for.
 */
#include "platform/device/StepPacer.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(StepPacerTest, EveryDisplayGetsSixtyStepsASecond) {
    for (const double hertz : {20.0, 50.0, 59.94, 75.0, 144.0}) {
        StepPacer pacer;
        int steps = 0;
        // The frames add up to 100 seconds at each rate, hence 6000 steps.
        for (int frame = 0; frame < hertz * 100; ++frame) steps += pacer.StepsDue(1 / hertz);
        EXPECT_NEAR(steps, 6000, 2) << hertz;
    }
}

TEST(StepPacerTest, AStallIsSkippedAndJitterNeverDropsOrDoublesAStep) {
    StepPacer pacer;
    EXPECT_EQ(pacer.StepsDue(3600), StepPacer::kMostStepsPerFrame);
    // Frames alternate between about 19.7 and 13.7 ms, yet each must give exactly one step.
    for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(pacer.StepsDue(1.0 / 60 + (frame % 2 ? -0.003 : 0.003)), 1);
}

}  // namespace
}  // namespace vq
