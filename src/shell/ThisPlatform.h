#pragma once

namespace vq {

/// The screen shapes that layouts ask about.
struct ThisPlatform {
    /// How far in from the left and right edges of a tall screen the fight's controls stay.
    static constexpr float kTallScreenInset = 50;

    /// At least 2.1 times as wide as high.
    static bool IsIphoneX();
    /// 4:3, to three decimals.
    static bool IsTablet();
};

}  // namespace vq
