#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace vq {

/// A picture in the world, with its pivot on the object: still, repeated sideways, or a flip-book.
class SpriteRenderer : public Drawable {
public:
    static void describe(Schema<SpriteRenderer>& schema);

    void OnEnable() override { shownAt = Time().now; }
    void Draw(Painter& painter) override;

    /// The picture, or the flip-book's present frame.
    const Sprite& Current() const;
    /// The rectangle that the picture fills, before flipping.
    Rect Bounds() const;

    Sprite sprite;            ///< Without one, `size` is filled with the colour.
    Vec2 size;                ///< A zero side follows the picture's shape; with both zero, `unitsPerPixel` decides.
    float unitsPerPixel = 1;  ///< World units to each of the picture's own.
    bool flipX = false;
    bool flipY = false;
    bool additive = false;

    bool tiled = false;  ///< Repeats in its own shape across `size.x`, or without end when that is zero.
    float tiles = 1;     ///< Squeezes this many repeats into the place of one.
    float offset = 0;    ///< Moves the repeats left, in picture widths.
    float scroll = 0;    ///< Adds to the offset each second.

    std::vector<Sprite> frames;  ///< Shown in turn instead of `sprite`, from when the object was enabled.
    float fps = 12;
    bool loop = true;

private:
    float Age() const { return float(Time().now - shownAt); }

    double shownAt = 0;
};

}  // namespace vq
