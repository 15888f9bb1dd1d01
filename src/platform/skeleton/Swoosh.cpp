/*
 * Draws the streak by sampling the animation anew at 16 moments, smoothing the path of the bone's
 * tip and laying a textured band along it. Nothing is kept between calls.
 */
#include "platform/skeleton/Swoosh.h"

#include "platform/skeleton/Figure.h"

namespace vq {
namespace {

constexpr int kPoints = 16;
constexpr float kFadeSeconds = 0.11f;
constexpr float kHalfWidth = 34;

using Path = std::array<Vec2, kPoints>;

/// Evens out the corners that straight runs between keys leave.
void Round(Path& path) {
    // The end points stay put. In one pass a corner of 4 between two zeros comes down to 2.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 1; i + 1 < kPoints; ++i) path[i] = (path[i - 1] + path[i] * 2 + path[i + 1]) / 4;
    }
}

void DrawBand(const Painter& painter, const Sprite& streak, const Path& path, float halfWidth) {
    // One vertex of the band, set off at a right angle to the line between the point's neighbours;
    // at the ends the point itself stands in for the missing one.
    const auto edge = [&](int i, float side) {
        const Vec2 along = (path[std::min(i + 1, kPoints - 1)] - path[std::max(i - 1, 0)]).Normalized();
        const Vec2 uv{static_cast<float>(i) / (kPoints - 1), (side + 1) / 2};
        return Vertex{path[i] + Vec2{-along.y, along.x} * (side * halfWidth), uv};
    };
    for (int i = 1; i < kPoints; ++i) {
        painter.DrawTriangle(streak, {edge(i - 1, -1), edge(i, -1), edge(i, 1)});
        painter.DrawTriangle(streak, {edge(i - 1, -1), edge(i, 1), edge(i - 1, 1)});
    }
}

}  // namespace

void DrawSwoosh(const Painter& painter, const Sprite& streak, const Rig& rig, const Skin& skin,
                const Animation& animation, float time) {
    if (!animation.swoosh) return;
    const auto [bone, from, to] = *animation.swoosh;
    // The band narrows after the strike: 0.055 s past `to`, half of its width is left.
    const float left = InverseLerp(to + kFadeSeconds, to, time);
    if (time <= from || left == 0) return;

    Path path;
    for (int i = 0; i < kPoints; ++i) {
        // The path grows until `to` and then stays. From 0.1 s to 0.25 s the samples lie 0.01 s
        // apart.
        const float then = Lerp(from, std::min(time, to), static_cast<float>(i) / (kPoints - 1));
        path[i] = Figure(rig, skin, animation.Sample(then)).Tip(bone);
    }
    Round(path);
    DrawBand(painter, streak, path, kHalfWidth * skin.size * left);
}

}  // namespace vq
