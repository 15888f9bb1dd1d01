#include "platform/text/TextPainting.h"

#include "platform/core/Shared.h"
#include "platform/render/Painter.h"
#include "platform/render/backend/Frame.h"
#include "platform/text/Fonts.h"

namespace vq {
namespace {

/// Glyphs are rasterised at 1.4 to 2 times their drawn size, which keeps them sharp when sheared; huge ones need less.
int RasterSize(float drawnPixels) {
    constexpr std::array kSizes{10, 14, 20, 30, 40, 60, 80, 120, 160, 240};
    const float wanted = drawnPixels * (drawnPixels < 80 ? 1.4f : 1);
    const auto size = std::ranges::lower_bound(kSizes, wanted, {}, [](int pixels) { return float(pixels); });
    return size == kSizes.end() ? kSizes.back() : *size;
}

class Pen {
public:
    Pen(const Painter& painter, const TextLayout& layout, FontWeight weight, const TextLook& look)
        : painter(painter),
          size(layout.size),
          lean(std::tan(look.shear * kRadiansPerDegree)),
          weight(weight),
          pixels(RasterSize(size * painter.PixelsPerUnit())) {}

    /// `tint` takes hold between a third of the way down a capital and the baseline.
    void Write(const PlacedLetter& letter, float outline, float drop, Color color, Color tint = kWhite) const {
        const Glyph glyph{WeightOf(letter.code), letter.code, pixels, ToInt(std::ceil(outline * pixels - 0.3f))};
        const Stamp& stamp = painter.Target().stamps.Of(glyph.Key(), [&] { return Shared<Fonts>().Rasterise(glyph); });
        const Vec2 origin = letter.origin - Vec2{0, drop * size};
        const Rect area = DrawnPart(stamp);
        if (tint == kWhite) return Band(stamp, origin, area.min.y, area.max.y, color, color);

        constexpr float kFrom = -Fonts::kCapHeight * 0.7f;
        const auto shade = [&](float y) { return color * Lerp(kWhite, tint, InverseLerp(kFrom, 0, y)); };
        const std::array stops{area.min.y, std::clamp(kFrom, area.min.y, area.max.y),
                               std::clamp(0.0f, area.min.y, area.max.y), area.max.y};
        for (int i = 0; i < 3; ++i) Band(stamp, origin, stops[i], stops[i + 1], shade(stops[i]), shade(stops[i + 1]));
    }

private:
    /// Stops in the middle of the glyph's clear border, or filtering would bring in its neighbours in the atlas.
    Rect DrawnPart(const Stamp& stamp) const {
        const Vec2 halfPixel = Vec2{0.5f, 0.5f} / float(pixels);
        if (stamp.area.Size().y < 3 * halfPixel.y) return {};  // A blank.
        return {stamp.area.min + halfPixel, stamp.area.max - halfPixel};
    }

    /// Small kanji clog in the heaviest weight. They are one em wide in every weight, so the layout holds.
    FontWeight WeightOf(char32_t code) const {
        constexpr int kLargestClogging = 40;
        return code >= U'\u4e00' && code <= U'\u9fff' && pixels <= kLargestClogging ? FontWeight::Bold : weight;
    }

    void Band(const Stamp& stamp, Vec2 origin, float top, float bottom, Color topColor, Color bottomColor) const {
        if (top >= bottom) return;
        // Leaning about the middle of a capital keeps a centred text centred.
        const auto corner = [&](float x, float y, Color color) {
            return Vertex{origin + Vec2{x - (y + Fonts::kCapHeight / 2) * lean, -y} * size, {x, y}, color};
        };
        const float left = DrawnPart(stamp).min.x;
        const float right = DrawnPart(stamp).max.x;
        const std::array corners{corner(left, top, topColor), corner(right, top, topColor),
                                 corner(right, bottom, bottomColor), corner(left, bottom, bottomColor)};
        painter.DrawStamp(stamp, corners, {});
    }

    const Painter& painter;
    float size;
    float lean;
    FontWeight weight;
    int pixels;
};

bool Shows(const Painter& painter, const TextLayout& layout) {
    if (layout.letters.empty()) return false;
    const Vec2 reach = layout.extent + Vec2{layout.size, layout.size};
    return painter.Shows(Rect::Around(layout.letters.front().origin, reach * 2));
}

}  // namespace

void PaintText(const Painter& painter, const TextLayout& layout, FontWeight weight, const TextLook& look, Color color) {
    if (!Shows(painter, layout)) return;
    const Pen pen(painter, layout, weight, look);
    if (look.shadow > 0) {
        for (const PlacedLetter& letter : layout.letters)
            pen.Write(letter, look.outline, look.shadow, look.outlineColor);
    }
    if (look.outline > 0) {
        for (const PlacedLetter& letter : layout.letters) pen.Write(letter, look.outline, 0, look.outlineColor);
    }
    for (const PlacedLetter& letter : layout.letters)
        pen.Write(letter, 0, 0, letter.color.value_or(color), look.gradient);
}

}  // namespace vq
