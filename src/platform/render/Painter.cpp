/*
 * Turns sprites and shapes in an object's coordinates into coloured corners in pixels, and adds
 * them to the frame's draw list. A painter carries its transform, clip and opacity by value, and
 * the derived painters change one of these in a copy. Most drawing goes through `DrawShape`, which
 * drops what cannot be seen and picks a raster of fitting scale; sliced frames and meshes choose
 * one stamp for all their pieces. All of it ends in `DrawStamp`, which places the corners and
 * premultiplies their colours.
 */
#include "platform/render/Painter.h"

#include "platform/render/Picture.h"
#include "platform/render/backend/Frame.h"

namespace vq {
namespace {

// Less than half a step of an 8-bit channel: 255 / 512 is about 0.498, which rounds to 0.
constexpr float kInvisible = 1.0f / 512;
// Bounds the loop in `DrawTiled` when the tiles are tiny beside the rectangle.
constexpr int kMostTiles = 512;

// Goes round from the top left. The rectangle's y grows upwards and the picture's v downwards, so
// `max.y` is paired with `part.min.y`. Callers that only want a box leave `part` out, as
// `BoxAround` reads positions alone.
std::array<Vertex, 4> Corners(const Rect& rect, const Rect& part = {}) {
    return {{{{rect.min.x, rect.max.y}, part.min},
             {rect.max, {part.max.x, part.min.y}},
             {{rect.max.x, rect.min.y}, part.max},
             {rect.min, {part.min.x, part.max.y}}}};
}

Rect BoxAround(const Affine& transform, std::span<const Vertex> corners) {
    const Vec2 first = transform * corners[0].position;
    Rect box{first, first};
    for (const Vertex& corner : corners.subspan(1)) {
        const Vec2 point = transform * corner.position;
        box = {{std::min(box.min.x, point.x), std::min(box.min.y, point.y)},
               {std::max(box.max.x, point.x), std::max(box.max.y, point.y)}};
    }
    return box;
}

/// One scale for an uneven one. A picture drawn far out in one direction has little detail along it.
float EvenScale(const Affine& transform) {
    const float across = transform.x.Length();
    const float down = transform.y.Length();
    // Lengths of 3 and 2 give 3, but 8 and 1 give 2 instead of 8, which keeps the raster of a
    // thin, stretched picture small.
    return std::min(std::max(across, down), 2 * std::min(across, down));
}

/// Takes the picture's own units to the shape's.
Affine Mapping(const Picture& picture, std::span<const Vertex> corners) {
    // Two edges from the first corner, measured in both spaces, fix the scale and the turn. A
    // picture 100 wide drawn 200 wide gives 2 along x; if only its left half is used, 4. The
    // offset is left out, since `EvenScale` reads only the axes.
    const Vertex& first = corners[0];
    const Affine shape{corners[1].position - first.position, corners[2].position - first.position};
    const Affine source{(corners[1].uv - first.uv) * picture.Size(), (corners[2].uv - first.uv) * picture.Size()};
    return shape * source.Inverse();
}

}  // namespace

Painter::Painter(Frame& frame, const Affine& view) : frame(&frame), view(view), toPixels(view), clip{{}, frame.size} {}

Painter Painter::Moved(const Affine& place) const {
    Painter moved = *this;
    // `place` is applied first, then the present transform. `view` stays as it was, so that
    // `InWorld` can return to it.
    moved.toPixels = toPixels * place;
    return moved;
}

Painter Painter::InWorld() const {
    Painter world = *this;
    world.toPixels = view;
    return world;
}

Painter Painter::Clipped(const Rect& rect) const {
    Painter clipped = *this;
    // The clip is kept in pixels, so it stays put when the painter is moved later, and nested
    // clips can only narrow it.
    clipped.clip = Intersection(clip, BoxAround(toPixels, Corners(rect)));
    return clipped;
}

Painter Painter::Faded(float opacity) const {
    Painter faded = *this;
    faded.alpha *= Clamp01(opacity);
    return faded;
}

void Painter::Draw(const Sprite& sprite, const Paint& paint) const {
    Draw(sprite, sprite.Bounds(), paint);
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, const Paint& paint, const Rect& part) const {
    DrawShape(sprite, Corners(rect, part), paint);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale) const {
    const Picture* picture = sprite.Find();
    if (!picture || !picture->IsSliced()) return Draw(sprite, rect, paint);
    if (IsEmpty(rect) || borderScale <= 0 || paint.color.a < kInvisible || !Shows(rect)) return;

    const auto [left, top, right, bottom] = picture->Borders();
    const Vec2 size = picture->Size();
    const auto fitted = [&](float room, float borders) {
        // Borders of 20 and 20 in a room of 30 get the scale 30 / 40 = 0.75, so each is 15 wide
        // and the middle is empty. Borders of zero never reach the division, as the room is
        // positive here.
        return borders * borderScale > room ? room / borders : borderScale;
    };
    const Vec2 scale{fitted(rect.Size().x, left + right), fitted(rect.Size().y, top + bottom)};
    const float pixelScale = PixelsPerUnit() * std::max(scale.x, scale.y);
    // A pixel more all round takes in the picture's clear border, which smooths the edges of a frame that leans.
    const float pad = 1 / pixelScale;
    const std::array x{rect.min.x - pad * scale.x, rect.min.x + left * scale.x, rect.max.x - right * scale.x,
                       rect.max.x + pad * scale.x};
    // Runs from the top down to match `v`, so a cell's lower edge is `y[row + 1]`.
    const std::array y{rect.max.y + pad * scale.y, rect.max.y - top * scale.y, rect.min.y + bottom * scale.y,
                       rect.min.y - pad * scale.y};
    const std::array u{-pad / size.x, left / size.x, 1 - right / size.x, 1 + pad / size.x};
    const std::array v{-pad / size.y, top / size.y, 1 - bottom / size.y, 1 + pad / size.y};

    // One raster serves all nine cells, so they match where they meet.
    const Stamp& stamp = frame->stamps.Of(*picture, pixelScale, paint.grey);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x[column], y[row + 1]}, {x[column + 1], y[row]}};
            const Rect part{{u[column], v[row]}, {u[column + 1], v[row + 1]}};
            if (!IsEmpty(cell)) DrawStamp(stamp, Corners(cell, part), paint);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, float tileWidth, float origin,
                        const Paint& paint) const {
    const Rect seen = Intersection(rect, VisibleRect());
    if (IsEmpty(seen) || !(tileWidth > 0)) return;
    // With tiles of 100 from an origin of 20 and a view that begins at 250, this is floor(2.3) =
    // 2, so the first tile spans 220 to 320.
    const int first = ToInt(std::floor((seen.min.x - origin) / tileWidth));
    // Worked out from the index, so neighbouring tiles share exactly the same edge and rounding
    // does not add up.
    const auto edge = [&](int tile) { return origin + (float(first) + tile) * tileWidth; };
    for (int tile = 0; tile < kMostTiles && edge(tile) < seen.max.x; ++tile) {
        // Cut at the rectangle, not at what is seen. If the rectangle begins at 250, that tile
        // uses its picture from 0.3 on.
        const float from = std::max(edge(tile), rect.min.x);
        const float to = std::min(edge(tile + 1), rect.max.x);
        const Rect part{{(from - edge(tile)) / tileWidth, 0}, {(to - edge(tile)) / tileWidth, 1}};
        if (from < to) Draw(sprite, {{from, rect.min.y}, {to, rect.max.y}}, paint, part);
    }
}

void Painter::DrawQuad(const Sprite& sprite, const std::array<Vertex, 4>& corners, const Paint& paint) const {
    DrawShape(sprite, corners, paint);
}

void Painter::DrawTriangle(const Sprite& sprite, const std::array<Vertex, 3>& corners, const Paint& paint) const {
    DrawShape(sprite, corners, paint);
}

void Painter::DrawMesh(const Sprite& sprite, std::span<const Vertex> quads, const Paint& paint) const {
    const Picture* picture = sprite.Find();
    if (!picture) return;
    const Stamp& stamp = frame->stamps.Of(*picture, PixelsPerUnit(), paint.grey);
    // Corners left over after the last full four are ignored.
    for (; quads.size() >= 4; quads = quads.subspan(4)) DrawStamp(stamp, quads.first(4), paint);
}

bool Painter::Shows(const Rect& rect) const {
    // Tests upright boxes, so a leaning rectangle may count as shown when only its box touches the
    // clip.
    return alpha >= kInvisible && !IsEmpty(Intersection(BoxAround(toPixels, Corners(rect)), clip));
}

Rect Painter::VisibleRect() const {
    return BoxAround(toPixels.Inverse(), Corners(clip));
}

float Painter::PixelsPerUnit() const {
    return EvenScale(toPixels);
}

void Painter::DrawStamp(const Stamp& stamp, std::span<const Vertex> corners, const Paint& paint) const {
    // Room for four, so no caller may pass more corners.
    std::array<ScreenVertex, 4> placed;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Color color = corners[i].color * paint.color;
        const float opacity = Clamp01(color.a) * alpha;
        // The colour is premultiplied. White at half opacity becomes 0.5 in every channel;
        // additive paint has alpha 0 instead, so blending takes nothing away from what lies
        // behind.
        placed[i] = {toPixels * corners[i].position, corners[i].uv,
                     (color * opacity).WithAlpha(paint.additive ? 0 : opacity)};
    }
    frame->list.Add(stamp, std::span(placed).first(corners.size()), clip);
}

void Painter::DrawShape(const Sprite& sprite, std::span<const Vertex> corners, const Paint& paint) const {
    // Comes before the picture is looked up, so that what is not seen is not rasterised.
    if (paint.color.a * alpha < kInvisible || IsEmpty(Intersection(BoxAround(toPixels, corners), clip))) return;
    if (!sprite) return DrawStamp(frame->stamps.White(), corners, paint);
    if (const Picture* picture = sprite.Find()) {
        const float scale = EvenScale(toPixels * Mapping(*picture, corners));
        DrawStamp(frame->stamps.Of(*picture, scale, paint.grey), corners, paint);
    }
}

}  // namespace vq
