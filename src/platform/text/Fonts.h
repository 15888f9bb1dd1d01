#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/backend/Raster.h"
#include "platform/text/TextStyle.h"

namespace vq {

/// One letter at one size, plain or grown by an outline.
struct Glyph {
    FontWeight weight;
    char32_t letter;
    int pixels;  ///< To the em.
    int outlinePixels;

    std::uint64_t Key() const {
        return letter | std::uint64_t(pixels) << 24 | std::uint64_t(outlinePixels) << 40 | std::uint64_t(weight) << 56;
    }
};

/// The game's typeface, M PLUS 2. Lengths are in ems. Reached as `Shared<Fonts>()`.
class Fonts {
public:
    static constexpr float kCapHeight = 0.73f;

    Fonts();
    ~Fonts();

    bool Has(char32_t letter);
    float Advance(FontWeight weight, char32_t letter);
    float Kerning(FontWeight weight, char32_t left, char32_t right);
    /// White, with its origin on the baseline.
    Raster Rasterise(const Glyph& glyph);

private:
    struct Face;

    Face& FaceOf(FontWeight weight);

    std::array<std::unique_ptr<Face>, 2> faces;
};

}  // namespace vq
