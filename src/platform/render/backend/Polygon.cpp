/*
 * Cuts a polygon down to a rectangle, measured in positions or in `uv`, by running it past one
 * side after another; each pass rewrites `corners` and `count` for the next, and a new corner has
 * all its fields interpolated.
 */
#include "platform/render/backend/Polygon.h"

namespace vq {
namespace {

ScreenVertex Between(const ScreenVertex& a, const ScreenVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

Polygon::Polygon(std::span<const ScreenVertex> from) : count(from.size()) {
    std::ranges::copy(from, corners.begin());
}

void Polygon::Clip(Coordinates coordinates, const Rect& rect) {
    // Measured once, since cutting only shrinks the polygon: old bounds may cost a needless pass
    // but miss no side.
    const Rect bounds = BoundsOf(Corners(), coordinates);
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        if (bounds.min.*axis < rect.min.*axis) ClipEdge(coordinates, axis, rect.min.*axis, 1);
        if (bounds.max.*axis > rect.max.*axis) ClipEdge(coordinates, axis, rect.max.*axis, -1);
    }
}

void Polygon::ClipEdge(Coordinates coordinates, float Vec2::*axis, float limit, float inward) {
    const auto source = corners;
    const std::size_t sourceCount = std::exchange(count, 0);
    const auto depth = [&](const ScreenVertex& corner) { return (corner.*coordinates.*axis - limit) * inward; };
    for (std::size_t i = 0; i < sourceCount && count + 2 <= corners.size(); ++i) {
        const ScreenVertex& from = source[i];
        const ScreenVertex& to = source[(i + 1) % sourceCount];
        if (depth(from) >= 0) corners[count++] = from;
        // A corner exactly on the limit has depth 0 and is already kept, so no second one is made
        // there.
        if (depth(from) * depth(to) >= 0) continue;
        // Depths of 3 and -1 give 3 / (3 + 1), or 0.75 of the way.
        corners[count] = Between(from, to, depth(from) / (depth(from) - depth(to)));
        corners[count++].*coordinates.*axis = limit;
    }
}

Rect BoundsOf(std::span<const ScreenVertex> corners, Polygon::Coordinates coordinates) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Inside out until a corner is seen, so that no corners give an empty rectangle.
    Rect bounds{{kFar, kFar}, {-kFar, -kFar}};
    for (const ScreenVertex& corner : corners) {
        const Vec2 point = corner.*coordinates;
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    return bounds;
}

}  // namespace vq
