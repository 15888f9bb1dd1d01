#pragma once

#include "platform/core/Math.h"
#include "platform/text/Letters.h"

namespace vq {

struct PlacedLetter : Letter {
    Vec2 origin;  ///< On the baseline.
};

/// A text broken into lines and set in a box.
struct TextLayout {
    std::vector<PlacedLetter> letters;  ///< Without spaces.
    float size = 0;                     ///< The font size after shrinking.
    int lines = 0;
    Vec2 extent;
};

/// A box with no width or no height sets no limit in that direction. A word is split only when shrinking is off or
/// cannot help.
TextLayout LayOutText(std::string_view markup, const TextFormat& format, const Rect& box);

}  // namespace vq
