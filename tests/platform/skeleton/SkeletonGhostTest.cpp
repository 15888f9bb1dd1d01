/*
 * Counts the triangles drawn to tell how many images of a figure are on screen, before, during and
 * after ghosting.
 */
#include "platform/skeleton/SkeletonGhost.h"

#include "platform/render/Display.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

using SkeletonGhostTest = EngineTest;

TEST_F(SkeletonGhostTest, LeavesImagesWhileOnWhichFadeAfterwards) {
    Display display({.width = 320, .height = 180, .offscreen = true});
    Object& fighter = Object::Create("Fighter");
    fighter.scale = {0.5f, 0.5f};
    fighter.Add<Skeleton>().SetSkin("tavri_0");
    SkeletonGhost& ghost = fighter.Add<SkeletonGhost>();
    // Draws after every step, and the count returned belongs to the last drawing.
    const auto trianglesAfter = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            Step();
            display.Draw();
        }
        return display.Stats().triangles;
    };

    const int alone = trianglesAfter(2);
    ASSERT_GT(alone, 0);
    ghost.ghostingEnabled = true;
    // At least two images besides the figure itself. One step after switching off, some must
    // remain; 15 steps later none may.
    EXPECT_GE(trianglesAfter(10), 3 * alone);
    ghost.ghostingEnabled = false;
    EXPECT_GE(trianglesAfter(1), 2 * alone);
    EXPECT_EQ(trianglesAfter(15), alone);
}

}  // namespace
}  // namespace vq
