/*
 * Draws a picture along a polyline as one rotated band per segment, and carries the picture's
 * phase from band to band so that it runs on unbroken round the corners.
 */
#include "platform/particles/LineRenderer.h"

#include "platform/render/Painter.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(LineRenderer);

void LineRenderer::describe(Schema<LineRenderer>& schema) {
    schema.Base<Drawable>();
    VQ_FIELDS(sprite, points, worldSpace, width, tiled, offset, scroll, additive);
}

void LineRenderer::SetPoint(int index, Vec2 point) {
    // New slots up to the index all take this point, so the gap has no length until its points are
    // set.
    if (index >= Count(points)) points.resize(index + 1, point);
    points.at(index) = point;
}

void LineRenderer::Draw(Painter& painter) {
    float length = 0;
    for (int i = 1; i < Count(points); ++i) length += Distance(points[i - 1], points[i]);
    const Vec2 shape = sprite.Size();
    // A picture of 64 by 32 on a band 10 wide repeats every 20 units.
    const float tileWidth = tiled && shape.y > 0 ? width * shape.x / shape.y : length;

    const Painter base = worldSpace ? painter.InWorld() : painter;
    float origin = float(std::fmod(scroll * Time().now - offset, 1.0)) * tileWidth;
    for (int i = 1; i < Count(points); ++i) {
        const Vec2 way = points[i] - points[i - 1];
        const Rect band{{0, -width / 2}, {way.Length(), width / 2}};
        base.Moved(Affine::From(points[i - 1], way.Angle()))
            .DrawTiled(sprite, band, tileWidth, origin, {color, additive});
        // Each band counts x from 0 again, so the origin steps back by the way already covered.
        origin -= way.Length();
    }
}

}  // namespace vq
