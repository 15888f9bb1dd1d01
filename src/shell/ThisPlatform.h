#pragma once

namespace vq {

/// The screen shapes that layouts ask about.
struct ThisPlatform {
    /// At least 2.1 times as wide as high.
    static bool IsIphoneX();
    /// 4:3, to three decimals.
    static bool IsTablet();
};

}  // namespace vq
