/*
 * Measures and rasterises letters with SDL_ttf. A weight's face is loaded at its first use and
 * holds the file's bytes with two fonts on them: one stays at the measuring size, the other
 * changes size and outline from glyph to glyph. Advances and kernings are cached in ems, while
 * `Rasterise` does its work anew at each call: it renders the fill, adds the outline and crops the
 * result to its ink.
 */
#include "platform/text/Fonts.h"

#include <SDL_ttf.h>

#include "platform/core/EnumNames.h"
#include "platform/resources/Content.h"
#include "platform/storage/Files.h"
#include "platform/text/Letters.h"

namespace vq {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/opentype/mplus";
/// Letters are measured at the font's own grid, so that a layout does not depend on the screen.
constexpr int kMeasuringSize = 1000;
// From here on, where Unicode's CJK radicals begin, a pair is given no kerning and is not
// measured.
constexpr char32_t kFirstUnkerned = 0x2e80;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Whole, since a font that is read from its file seeks and reads for every letter.
std::string ReadFont(FontWeight weight) {
    const std::string file = fmt::format("{}/Mplus2-{}.otf", kFontFolder, EnumName(weight));
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw ContentError(fmt::format("{} cannot be read (is fonts-mplus installed?)", file));
    return std::move(*bytes);
}

// SDL reads the bytes in place, so they must outlive the font. Closing the font also frees the
// stream.
Font Open(const std::string& bytes) {
    Font font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), Count(bytes)), true, kMeasuringSize), TTF_CloseFont);
    if (!font) throw ContentError(fmt::format("A font cannot be opened: {}", TTF_GetError()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// The spaces keep overhanging ink out of the measure.
int PaddedWidth(TTF_Font* font, std::u32string_view letters) {
    int width = 0;
    TTF_SizeUTF8(font, ("  " + ToUtf8(letters) + "  ").c_str(), &width, nullptr);
    return width;
}

// The outline is state of the font, so it is set even when it is 0: the previous glyph may have
// left another. The surface is null when rendering fails.
Surface Render(TTF_Font* font, char32_t letter, int outline) {
    TTF_SetFontOutline(font, outline);
    return {TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}), SDL_FreeSurface};
}

void Overlay(Bitmap& bitmap, const SDL_Surface& surface, int inset) {
    for (int y = 0; y < std::min(surface.h, bitmap.height - inset); ++y) {
        // Rows are found by the pitch, since a surface's rows may be padded.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const char*>(surface.pixels) + ptrdiff_t{y} * surface.pitch);
        for (int x = 0; x < std::min(surface.w, bitmap.width - inset); ++x) {
            Pixel& pixel = bitmap.At(x + inset, y + inset);
            // Blended surfaces carry their cover in the top byte. Covers add up and stop at 255,
            // so 200 over 100 gives 255. Equal channels make white with premultiplied alpha.
            const auto cover = std::uint8_t(std::min<Uint32>(pixel.a + (row[x] >> 24), 255));
            pixel = {cover, cover, cover, cover};
        }
    }
}

/// The ink and one clear pixel around it.
SDL_Rect InkBounds(const Bitmap& bitmap) {
    // Starts inside out, so that a bitmap without ink is recognised by min.x > max.x and yields
    // one clear pixel. The scan leaves out the outermost pixels, which keeps the added border
    // inside the bitmap. Ink in columns 3 to 5 gives x 2 and width 5.
    SDL_Point min{bitmap.width, bitmap.height};
    SDL_Point max{};
    for (int y = 1; y < bitmap.height - 1; ++y) {
        for (int x = 1; x < bitmap.width - 1; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x), std::max(max.y, y)};
        }
    }
    return min.x > max.x ? SDL_Rect{0, 0, 1, 1} : SDL_Rect{min.x - 1, min.y - 1, max.x - min.x + 3, max.y - min.y + 3};
}

Raster Cropped(const Bitmap& bitmap, SDL_Point origin, int pixelsPerEm) {
    const SDL_Rect ink = InkBounds(bitmap);
    // With the origin at x 12 and 20 pixels to the em, ink that starts at x 10 has its left edge
    // at -0.1 em.
    const Vec2 corner{float(ink.x - origin.x), float(ink.y - origin.y)};
    Raster raster{{ink.w, ink.h}, {corner / pixelsPerEm, (corner + Vec2{float(ink.w), float(ink.h)}) / pixelsPerEm}};
    for (int y = 0; y < ink.h; ++y) std::copy_n(&bitmap.At(ink.x, ink.y + y), ink.w, &raster.bitmap.At(0, y));
    raster.patches = {{raster.area}};
    return raster;
}

}  // namespace

// The order of the members matters: the bytes are read before the fonts open on them, and are
// destroyed after the fonts have closed.
struct Fonts::Face {
    explicit Face(FontWeight weight) : bytes(ReadFont(weight)) {}

    std::string bytes;
    Font measuring = Open(bytes);
    Font drawing = Open(bytes);
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

Fonts::~Fonts() {
    // The fonts have to be closed while SDL_ttf is still running.
    faces = {};
    TTF_Quit();
}

// Asks the Black weight alone, whichever weight will be drawn.
bool Fonts::Has(char32_t letter) {
    return TTF_GlyphIsProvided32(FaceOf(FontWeight::Black).measuring.get(), letter) != 0;
}

float Fonts::Advance(FontWeight weight, char32_t letter) {
    Face& face = FaceOf(weight);
    const auto [entry, isNew] = face.advances.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face.measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = float(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Fonts::Kerning(FontWeight weight, char32_t left, char32_t right) {
    // A pair that starts with f may be a ligature, which measures narrower than its letters drawn one by one.
    if (std::max(left, right) >= kFirstUnkerned || std::min(left, right) <= U' ' || left == U'f') return 0;
    Face& face = FaceOf(weight);
    const auto [entry, isNew] = face.kernings.try_emplace(std::uint64_t(left) << 32 | right);
    if (isNew) {
        const int together = PaddedWidth(face.measuring.get(), std::u32string{left, right});
        // What remains after taking off the four padding spaces and both advances is the kerning.
        // With spaces of 0.25 and letters of 0.6 and 0.55, a measure of 2120 leaves 2.12 - 1 - 0.6
        // - 0.55 = -0.03. `Advance` adds to another map, so `entry` stays valid.
        entry->second = float(together) / kMeasuringSize - 4 * Advance(weight, U' ') - Advance(weight, left) -
                        Advance(weight, right);
    }
    return entry->second;
}

Raster Fonts::Rasterise(const Glyph& glyph) {
    TTF_Font* font = FaceOf(glyph.weight).drawing.get();
    TTF_SetFontSize(font, glyph.pixels);
    const Surface fill = Render(font, glyph.letter, 0);
    // A letter that cannot be rendered becomes a clear pixel instead of an error.
    if (!fill) return Cropped({1, 1}, {}, glyph.pixels);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, glyph.letter, &left, nullptr, nullptr, &top, nullptr);

    const int margin = glyph.outlinePixels + 2;
    // The surface starts left of the origin when the letter overhangs: a left bearing of -3 with a
    // margin of 5 puts the origin at x 8. Its top lies at the ascent, or at the letter's top if
    // that is higher.
    const SDL_Point origin{margin + std::max(-left, 0), margin + std::max(top, TTF_FontAscent(font))};
    Bitmap bitmap(fill->w + 2 * margin, fill->h + 2 * margin);
    Overlay(bitmap, *fill, margin);
    if (glyph.outlinePixels > 0) {
        // The ring's surface is larger by the outline on each side, so a smaller inset lines it
        // up. For an outline of 3 the fill sits at 5, and the ring at 2 has its letter at 2 + 3.
        if (const Surface ring = Render(font, glyph.letter, glyph.outlinePixels)) Overlay(bitmap, *ring, 2);
    }
    return Cropped(bitmap, origin, glyph.pixels);
}

Fonts::Face& Fonts::FaceOf(FontWeight weight) {
    std::unique_ptr<Face>& face = faces[std::size_t(weight)];
    if (!face) face = std::make_unique<Face>(weight);
    return *face;
}

}  // namespace vq
