#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace vq {

/// The pixels that opaque shapes cover, as one span for each row of the screen. That is enough for what costs:
/// a backdrop, a floor, or a range of hills made of tiles side by side.
class Occlusion {
public:
    void Reset(Vec2 screenSize);
    void Cover(const Rect& rect);
    /// The rectangle without the rows at its top and bottom that are covered across its whole width.
    Rect Trim(Rect rect) const;

private:
    struct Span {
        int begin = 0;
        int end = 0;
    };

    static Span PixelsIn(float from, float to, int limit);

    int width = 0;
    std::vector<Span> rows;
};

}  // namespace vq
