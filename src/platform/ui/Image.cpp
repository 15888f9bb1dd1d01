/*
 * Draws a sprite or a plain rectangle, fitted, leaned and partly filled. Draw settles the
 * rectangle first, then the painter's lean and clip, then the fit, and last picks one of three
 * ways to draw: a wedge for a radial fill, nine slices for a picture with borders, or a plain
 * part. Fills are worked out in picture coordinates from 0 to 1 and turned into local ones by
 * PartOf.
 */
#include "platform/ui/Image.h"

#include "platform/render/Painter.h"
#include "platform/render/Picture.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

/// A part of a rectangle, given in picture coordinates, whose y runs down.
Rect PartOf(const Rect& rect, const Rect& part) {
    // Flips y: the top quarter of a picture, y from 0 to 0.25, becomes 0.75 to 1 of the
    // rectangle's height.
    return {rect.min + rect.Size() * Vec2{part.min.x, 1 - part.max.y},
            rect.min + rect.Size() * Vec2{part.max.x, 1 - part.min.y}};
}

Rect FilledPart(Image::FillFrom from, float fill) {
    switch (from) {
        case Image::FillFrom::Right: return {{1 - fill, 0}, {1, 1}};
        case Image::FillFrom::Top: return {{0, 0}, {1, fill}};
        case Image::FillFrom::Bottom: return {{0, 1 - fill}, {1, 1}};
        default: return {{0, 0}, {fill, 1}};
    }
}

Rect Fitted(const Rect& rect, Vec2 natural, Image::Fit fit) {
    // A 200 by 100 picture in a 100 by 100 rectangle has ratios 0.5 and 1: Contain draws it 100 by
    // 50, Cover 200 by 100.
    const float wide = rect.Size().x / natural.x, high = rect.Size().y / natural.y;
    return Rect::Around(rect.Centre(),
                        natural * (fit == Image::Fit::Contain ? std::min(wide, high) : std::max(wide, high)));
}

/// A fan of eighths, each reaching to the rectangle's edge.
void DrawWedge(const Painter& painter, const Sprite& sprite, const Rect& rect, float fill, const Paint& paint) {
    const auto vertex = [&](Vec2 way) {
        return Vertex{rect.Centre() + way * rect.Size() / 2, Vec2{0.5f + way.x / 2, 0.5f - way.y / 2}, kWhite};
    };
    const auto edge = [&](float turn) {
        const Vec2 way = Vec2::FromAngle(90 - 360 * turn);
        // Dividing by the larger component pushes the point from the circle out to the square's
        // edge. Corners fall on odd eighths, so no triangle cuts one off.
        return vertex(way / std::max(std::abs(way.x), std::abs(way.y)));
    };
    constexpr float kEighth = 0.125f;
    for (int eighth = 0; kEighth * eighth < fill; ++eighth) {
        const float turn = kEighth * eighth;
        // The last triangle stops at the fill: 0.3 gives three, ending at 0.125, 0.25 and 0.3.
        painter.DrawTriangle(sprite, {vertex({}), edge(turn), edge(std::min(fill, turn + kEighth))}, paint);
    }
}

}  // namespace

VQ_COMPONENT(Image);

void Image::describe(Schema<Image>& schema) {
    schema.Base<Drawable>();
    VQ_FIELDS(sprite, fit, fill, fillFrom, lean, borderScale, grey, additive);
}

void Image::Draw(Painter& painter) {
    const float shown = Clamp01(fill);
    const auto picture = sprite.Find();
    // A sprite that is set but not found draws nothing, rather than a plain rectangle in its
    // place.
    if (shown == 0 || (sprite && !picture)) return;

    Rect rect = object().LocalRect();
    if (picture && rect.Size() == Vec2{}) rect = picture->Bounds();
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return;

    // Shifts x by `lean` times the height above the centre, so the middle stays put: at height 100
    // and lean 0.2 the top moves 10 right and the bottom 10 left.
    Painter leaning = painter.Moved({{1, 0}, {lean, 1}, {-lean * rect.Centre().y, 0}});
    // Must use the rectangle before Fitted enlarges it, or the overhang would show.
    if (fit == Fit::Cover) leaning = leaning.Clipped(rect);
    if (picture && fit != Fit::Stretch) rect = Fitted(rect, picture->Size(), fit);

    const Paint paint{color, additive, grey};
    if (fillFrom == FillFrom::Radial && shown < 1) return DrawWedge(leaning, sprite, rect, shown, paint);
    const Rect part = shown < 1 ? FilledPart(fillFrom, shown) : kWhole;
    if (picture && picture->Borders() != SliceBorders{}) {
        // A partial fill squeezes the whole sliced picture into the smaller rectangle, while the
        // plain Draw below crops the picture to the same part.
        leaning.DrawSliced(sprite, PartOf(rect, part), paint, borderScale);
    } else {
        leaning.Draw(sprite, PartOf(rect, part), paint, part);
    }
}

}  // namespace vq
