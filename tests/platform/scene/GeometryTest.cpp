/*
 * Checks the upright box that WorldRect puts round a child of a mirrored, stretched parent.
 */
#include "platform/scene/Object.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

using Geometry = EngineTest;

TEST_F(Geometry, AWorldRectBoxesTheRectangleWhetherMovedMirroredOrTurned) {
    Object& parent = Object::Create("Parent");
    parent.at = {100, 50};
    parent.scale = {-2, 1};
    Object& child = Object::Create("Child", &parent);
    child.size = {40, 20};
    // Both centres are at (100, 50). The width of 40 doubles to 80, so x runs from 60 to 140, and
    // min stays below max despite the negative scale.
    const Rect mirrored = child.WorldRect();
    EXPECT_NEAR(mirrored.min.x, 60, 1e-3f);
    EXPECT_NEAR(mirrored.max.x, 140, 1e-3f);
    EXPECT_NEAR(mirrored.min.y, 40, 1e-3f);
    EXPECT_NEAR(mirrored.max.y, 60, 1e-3f);

    child.angle = 90;
    const Rect turned = child.WorldRect();
    EXPECT_NEAR(turned.Size().x, 40, 1e-3f) << "the 20 units of height lie along x, doubled";
    EXPECT_NEAR(turned.Size().y, 40, 1e-3f);
    EXPECT_NEAR(turned.Centre().x, 100, 1e-3f);
}

}  // namespace
}  // namespace vq
