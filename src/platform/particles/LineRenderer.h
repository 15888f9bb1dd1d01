#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace vq {

/// A band through some points, with a picture that repeats along it and can scroll: the body of a beam.
class LineRenderer : public Drawable {
public:
    static void describe(Schema<LineRenderer>& schema);

    /// Adds points as needed.
    void SetPoint(int index, Vec2 point);
    void Draw(Painter& painter) override;

    Sprite sprite;
    std::vector<Vec2> points;
    bool worldSpace = true;  ///< Otherwise the points are in the object's own coordinates.
    float width = 10;
    bool tiled = true;  ///< The picture repeats in its own shape; otherwise it is stretched over the whole length.
    float offset = 0;   ///< In picture widths; lowering it moves the picture towards the last point.
    float scroll = 0;   ///< Picture widths a second, towards the last point.
    bool additive = false;
};

}  // namespace vq
