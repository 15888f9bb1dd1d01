/*
 * Collects a frame's shapes from back to front and turns them into batches of triangles. The calls
 * go `Begin`, `Add` for each shape, `Finish`, then `Submit`. `Finish` first walks the shapes from
 * the front to find what is hidden, then emits them in the order they were added, whole or patch
 * by patch. `Emit` extends the last batch while texture and blending stay the same. Positions are
 * in pixels, and `uv` is in the drawing's coordinates until `Emit` maps it onto the texture.
 */
#include "platform/render/backend/DrawList.h"
#include "platform/core/Reversed.h"

#include <SDL.h>

namespace vq {
namespace {

/// Shares of the screen: below them, the bookkeeping or the extra draw call costs more than the pixels saved.
constexpr float kPatchedShare = 0.03f;
constexpr float kUnblendedShare = 0.1f;
// At 1280x720 a tenth of the screen is 92160 pixels.
constexpr float kUntexturedShare = 0.1f;

float Area(const Rect& rect) {
    return IsEmpty(rect) ? 0 : rect.Size().x * rect.Size().y;
}

float Area(std::span<const ScreenVertex> polygon) {
    float twice = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        // Fans out from corner 0, each determinant being twice a triangle's signed area. A 10x10
        // square sums to 200 and gives 100; the `abs` makes the winding irrelevant.
        twice += Affine{polygon[i - 1].position - polygon[0].position, polygon[i].position - polygon[0].position}
                     .Determinant();
    }
    return std::abs(twice) / 2;
}

/// Two corners lie on one vertical or one horizontal, both on the screen and in the picture.
bool InLine(const ScreenVertex& a, const ScreenVertex& b) {
    const Vec2 apart = a.position - b.position;
    return (std::abs(apart.x) < 0.01f && a.uv.x == b.uv.x) || (std::abs(apart.y) < 0.01f && a.uv.y == b.uv.y);
}

/// Where a point of an upright quad's picture is on the screen. Neighbouring patches get the very same edge.
Vec2 ToScreen(std::span<const ScreenVertex> quad, Vec2 uv) {
    const Vec2 span = quad[2].uv - quad[0].uv;
    const Vec2 along{(uv.x - quad[0].uv.x) / span.x, (uv.y - quad[0].uv.y) / span.y};
    return quad[0].position + (quad[2].position - quad[0].position) * along;
}

Rect ToScreen(std::span<const ScreenVertex> quad, const Rect& area) {
    const std::array<ScreenVertex, 2> ends{{{ToScreen(quad, area.min)}, {ToScreen(quad, area.max)}}};
    // A flipped quad swaps the two ends, which `BoundsOf` puts right. The quad may show only part
    // of the picture, so a patch that reaches past it is cut back.
    return Intersection(BoundsOf(ends), BoundsOf(quad));
}

bool IsSolid(std::span<const ScreenVertex> polygon) {
    return std::ranges::all_of(polygon, [](const ScreenVertex& corner) { return corner.color.a >= 1; });
}

std::uint8_t ToByte(float channel) {
    // Clamped first, as a channel above 1 would wrap around in a byte. 0.5 becomes 128.
    return std::uint8_t(ToInt(Clamp01(channel) * 255 + 0.5f));
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
    screen = {{}, screenSize};
    filledPixels = 0;
    corners.clear();
    shapes.clear();
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::Add(const Stamp& stamp, std::span<const ScreenVertex> added, const Rect& clip) {
    // Keeps an index into `corners` and not a pointer, because the vector may move as it grows.
    shapes.push_back({&stamp, clip, corners.size(), added.size()});
    corners.insert(corners.end(), added.begin(), added.end());
}

void DrawList::Finish() {
    // Has to be done for all shapes before any is emitted, since what hides a shape is added after
    // it.
    TrimHidden();
    for (const Shape& shape : shapes) {
        // The texture is looked at here and not in `Add`, so a stamp that was placed in between is
        // still drawn.
        if (!shape.stamp->texture || IsEmpty(shape.clip)) continue;
        shape.patched ? EmitPatches(shape) : EmitWhole(shape);
    }
}

void DrawList::Submit(SDL_Renderer* renderer) const {
    SDL_SetRenderDrawColor(renderer, ToByte(kInk.r), ToByte(kInk.g), ToByte(kInk.b), 255);
    SDL_RenderClear(renderer);
    // Making a texture switches texturing off behind SDL 2.26's back; a draw without one sets its record straight.
    SDL_RenderDrawPoint(renderer, 0, 0);
    // The source is added as it is, and the target is kept by 1 - alpha. A colour with an alpha of
    // 0 therefore purely adds light, without a blend mode of its own.
    const auto premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    for (const Batch& batch : batches) {
        const SDL_BlendMode blend = batch.blended ? premultiplied : SDL_BLENDMODE_NONE;
        // SDL takes the blend mode from the texture when there is one, and from the renderer when
        // there is none.
        batch.texture ? SDL_SetTextureBlendMode(batch.texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
        // The vertex pointer starts at the batch's first vertex, which is why `Emit` counts
        // indices from there.
        const Vertex& first = vertices[batch.firstVertex];
        SDL_RenderGeometryRaw(renderer, batch.texture, &first.position.x, sizeof first,
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof first, &first.uv.x, sizeof first,
                              batch.vertexCount, &indices[batch.firstIndex], batch.indexCount, sizeof(int));
    }
}

bool DrawList::DeservesPatches(const Shape& shape) const {
    const auto quad = CornersOf(shape);
    if (quad.size() != 4 || Area(BoundsOf(quad)) < Area(screen) * kPatchedShare) return false;
    // Each side must run along the same axis on the screen as in the picture, which allows flips
    // but no quarter turns. The picture's extent must not be empty, because `ToScreen` divides by
    // it.
    return InLine(quad[0], quad[1]) && InLine(quad[1], quad[2]) && InLine(quad[2], quad[3]) &&
           InLine(quad[3], quad[0]) && !IsEmpty(BoundsOf(quad, &ScreenVertex::uv));
}

/// Walks from the front to the back, narrowing each shape's clip to what opaque ones in front have left.
void DrawList::TrimHidden() {
    occlusion.Reset(screen.max);
    for (Shape& shape : Reversed(shapes)) {
        const auto quad = CornersOf(shape);
        shape.patched = shape.stamp->texture && DeservesPatches(shape);
        // A shape that is not patched is dropped when wholly hidden, but otherwise keeps its clip
        // as it was.
        if (IsEmpty(occlusion.Trim(Intersection(BoundsOf(quad), shape.clip)))) shape.clip = {};
        if (!shape.patched) continue;
        shape.clip = Intersection(shape.clip, occlusion.Trim(Intersection(BoundsOf(quad), shape.clip)));
        // Covering comes after the shape's own trimming, or it would hide itself. A see-through
        // corner lets what is behind show, so such a shape covers nothing.
        if (!IsSolid(quad)) continue;
        for (const Patch& patch : shape.stamp->patches) {
            if (patch.opaque) occlusion.Cover(Visible(shape, patch));
        }
    }
}

Rect DrawList::Visible(const Shape& shape, const Patch& patch) const {
    return Intersection(ToScreen(CornersOf(shape), patch.area), shape.clip);
}

void DrawList::EmitPatches(const Shape& shape) {
    const auto quad = CornersOf(shape);
    float opaqueArea = 0;
    for (const Patch& patch : shape.stamp->patches) opaqueArea += patch.opaque ? Area(Visible(shape, patch)) : 0;
    // Turning blending off breaks the batch, so it is done only when enough opaque pixels are
    // visible to repay the extra call.
    const bool unblended = IsSolid(quad) && opaqueArea > Area(screen) * kUnblendedShare;

    // With the opaque patches gathered in front, the blending changes once within the shape and
    // not back and forth between patches.
    for (const bool opaque : {true, false}) {
        for (const Patch& patch : shape.stamp->patches) {
            if (patch.opaque != opaque || IsEmpty(Visible(shape, patch))) continue;
            Polygon polygon(quad);
            polygon.Clip(&ScreenVertex::uv, patch.area);
            // Cutting by `uv` interpolates the positions, and neighbours could round differently
            // and leave a seam, so they are computed afresh. The clip to the screen follows, since
            // this step would move its edges again.
            for (ScreenVertex& corner : polygon.Corners()) corner.position = ToScreen(quad, corner.uv);
            polygon.Clip(&ScreenVertex::position, shape.clip);
            Emit(*shape.stamp, polygon.Corners(), !(opaque && unblended));
        }
    }
}

void DrawList::EmitWhole(const Shape& shape) {
    const auto whole = CornersOf(shape);
    const Rect bounds = BoundsOf(whole);
    const Rect uv = BoundsOf(whole, &ScreenVertex::uv);
    // The usual case of nothing to cut keeps the corners as they came. Otherwise the part beyond
    // the stamp's area goes first, as its coordinates could fall in a neighbour's cell on a shared
    // page.
    if (Intersection(bounds, shape.clip) == bounds && Intersection(uv, shape.stamp->area) == uv) {
        return Emit(*shape.stamp, whole, true);
    }
    Polygon polygon(whole);
    polygon.Clip(&ScreenVertex::uv, shape.stamp->area);
    polygon.Clip(&ScreenVertex::position, shape.clip);
    Emit(*shape.stamp, polygon.Corners(), true);
}

void DrawList::Emit(const Stamp& stamp, std::span<const ScreenVertex> polygon, bool blended) {
    // Clipping may leave nothing to fill.
    if (polygon.size() < 3) return;
    const float area = Area(polygon);
    // A large white shape needs only its vertex colours. A small one keeps its texture, so as not
    // to break the batch.
    SDL_Texture* texture = stamp.plain && area > Area(screen) * kUntexturedShare ? nullptr : stamp.texture;
    // Only the last batch may be extended; joining an earlier one would draw the shape beneath
    // those added since.
    if (batches.empty() || batches.back().texture != texture || batches.back().blended != blended) {
        batches.push_back({texture, blended, Count(vertices), Count(indices)});
    }
    Batch& batch = batches.back();
    const int first = batch.vertexCount;
    for (const auto& [position, uv, color] : polygon) {
        const Vec2 texel = uv * stamp.textureScale + stamp.textureOffset;
        vertices.push_back({position,
                            {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                            {Clamp01(texel.x), Clamp01(texel.y)}});
    }
    // A quad becomes (0, 1, 2) and (0, 2, 3), or (4, 5, 6) and (4, 6, 7) when the batch already
    // holds 4 vertices.
    for (int i = 2; i < Count(polygon); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    batch.vertexCount += Count(polygon);
    batch.indexCount = Count(indices) - batch.firstIndex;
    // Overlapping shapes each add their full area, so `Overdraw` can exceed 1.
    filledPixels += area;
}

}  // namespace vq
