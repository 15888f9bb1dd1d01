#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace vq {

/// The widths of a picture's edges that keep their size when it is stretched.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SliceBorders&) const = default;
};

/// An SVG with its palette filled in, and what is known of it without rasterising.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    /// Throws a `ContentError` when the root element gives no size.
    explicit Picture(std::string svg);

    Vec2 Size() const { return size; }
    /// The picture's extent around its pivot, +y up. The pivot is the drawing's own (0, 0) when the view box starts
    /// below zero, and otherwise the centre.
    const Rect& Bounds() const { return bounds; }
    const SliceBorders& Borders() const { return borders; }
    bool IsSliced() const { return borders != SliceBorders{}; }
    /// Has no sharp edge, so it gains nothing from being rasterised above its own size.
    bool IsSoft() const { return soft; }
    /// For a picture whose size never rests: the one scale, on a screen of 1280x720, to rasterise it at. Otherwise 0.
    float FixedScale() const { return fixedScale; }

    /// The SVG text for some rows of the picture, when it is stretched to exactly this many pixels.
    std::string SvgAt(int width, int height, int firstRow, int rows) const;

private:
    std::string svg;
    std::size_t rootEnd = 0;  ///< Where the root element's attributes end.
    Vec2 origin;
    Vec2 size;
    Rect bounds;
    SliceBorders borders;
    bool soft = false;
    float fixedScale = 0;
};

}  // namespace vq
