/*
 * Checks how ThisPlatform sorts screens into tall ones and tablets by the ratio of their sides,
 * which it reads from the shared ScreenShape.
 */
#include "platform/render/Canvas.h"
#include "shell/ThisPlatform.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

using ThisPlatformTest = EngineTest;

TEST_F(ThisPlatformTest, TallScreensFromTwoPointOneAndTabletsAtFourToThreeToThreeDecimals) {
    struct Case {
        Vec2 pixels;
        bool tall;
        bool tablet;
    };
    // 2100 by 1000 is exactly 2.1 and counts as tall, 2160 by 1080 is 2.0 and does not. 1366 by
    // 1024 is 1.33398, off four to three only in the fourth decimal, and is still a tablet.
    const Case cases[]{
        {{2340, 1080}, true, false},  {{2100, 1000}, true, false}, {{2160, 1080}, false, false},
        {{1920, 1080}, false, false}, {{2048, 1536}, false, true}, {{1366, 1024}, false, true},
        {{1280, 800}, false, false},
    };
    for (const Case& shape : cases) {
        Shared<ScreenShape>().pixels = shape.pixels;
        EXPECT_EQ(ThisPlatform::IsIphoneX(), shape.tall) << shape.pixels.x << "x" << shape.pixels.y;
        EXPECT_EQ(ThisPlatform::IsTablet(), shape.tablet) << shape.pixels.x << "x" << shape.pixels.y;
    }
}

}  // namespace
}  // namespace vq
