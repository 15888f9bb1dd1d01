/*
 * Judges the screen by its proportions alone, anew at each call.
 */
#include "shell/ThisPlatform.h"

#include "platform/render/Canvas.h"

namespace vq {

bool ThisPlatform::IsIphoneX() {
    return Shared<ScreenShape>().Aspect() >= 2.1f;
}

bool ThisPlatform::IsTablet() {
    const Vec2 pixels = Shared<ScreenShape>().pixels;
    // Rounding lets near matches pass: 1024 / 1366 gives 749.6, hence 750.
    return std::nearbyint(static_cast<double>(pixels.y / pixels.x) * 1000) == 750;
}

}  // namespace vq
