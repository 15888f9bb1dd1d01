/*
 * Draws one picture, a flip-book's frame or a row of repeats. `Current` picks the picture by the
 * time since enabling, `Bounds` fits it to `size`, and `Draw` uses both to choose between a single
 * drawing and a tiled one.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Painter.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(SpriteRenderer);

void SpriteRenderer::describe(Schema<SpriteRenderer>& schema) {
    schema.Base<Drawable>();
    VQ_FIELDS(sprite, size, unitsPerPixel, flipX, flipY, additive, tiled, tiles, offset, scroll, frames, fps, loop);
}

const Sprite& SpriteRenderer::Current() const {
    if (frames.empty()) return sprite;
    const int frame = std::max(ToInt(Age() * fps), 0);
    // With 4 frames at 12 a second, half a second gives 6: looping shows frame 2, and otherwise
    // the last one, 3, stays.
    return frames[loop ? frame % Count(frames) : std::min(frame, Count(frames) - 1)];
}

Rect SpriteRenderer::Bounds() const {
    const Rect own = Current().Bounds();
    if (own == Rect{}) return Rect::Around({}, size);
    Vec2 scale{size.x / own.Size().x, size.y / own.Size().y};
    // A picture of 100x50 with a size of {0, 2} gets 0.04 for both, so it is 4 wide. When tiled,
    // `size.x` is the span to cover and says nothing about the height, so `unitsPerPixel` sets
    // that.
    if (scale.y == 0) scale.y = scale.x == 0 || tiled ? unitsPerPixel : scale.x;
    if (scale.x == 0) scale.x = scale.y;
    return {own.min * scale, own.max * scale};
}

void SpriteRenderer::Draw(Painter& painter) {
    const Painter flipped = painter.Moved(Affine::From({}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}));
    const Sprite& shown = Current();
    const Paint paint{color, additive};
    Rect rect = Bounds();
    const float shift = offset + scroll * Age();
    if (!shown.Find() || (!tiled && tiles == 1 && shift == 0)) return flipped.Draw(shown, rect, paint);

    const float width = (tiled ? rect.Size().y * shown.Size().x / shown.Size().y : rect.Size().x) / tiles;
    // Must be worked out before the rectangle is made endless below, as it needs the true left
    // edge. A shift of 0.25 with repeats 4 wide moves them left by 1.
    const float origin = rect.min.x - shift * width;
    if (tiled && size.x == 0) {
        rect.min.x = std::numeric_limits<float>::lowest();
        rect.max.x = std::numeric_limits<float>::max();
    }
    flipped.DrawTiled(shown, rect, width, origin, paint);
}

}  // namespace vq
