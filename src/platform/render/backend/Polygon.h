#pragma once

#include <array>
#include <span>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace vq {

/// A corner of something on the screen.
struct ScreenVertex {
    Vec2 position;  ///< In pixels, +y down.
    Vec2 uv;        ///< In the drawing's own coordinates.
    Color color;    ///< Multiplied by its opacity; additive light has colour but no opacity.
};

/// A triangle or a quad, and what clipping leaves of it. Clipping here, not on the device, keeps masks from
/// splitting draw calls.
class Polygon {
public:
    using Coordinates = Vec2 ScreenVertex::*;

    explicit Polygon(std::span<const ScreenVertex> corners);

    /// Keeps the part whose positions, or whose `uv`, lie inside the rectangle.
    void Clip(Coordinates coordinates, const Rect& rect);
    std::span<ScreenVertex> Corners() { return {corners.data(), count}; }

private:
    void ClipEdge(Coordinates coordinates, float Vec2::*axis, float limit, float inward);

    std::array<ScreenVertex, 16> corners;
    std::size_t count;
};

Rect BoundsOf(std::span<const ScreenVertex> corners, Polygon::Coordinates coordinates = &ScreenVertex::position);

/// May be inside out, which `IsEmpty` tells.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

constexpr bool IsEmpty(const Rect& rect) {
    return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y);
}

}  // namespace vq
