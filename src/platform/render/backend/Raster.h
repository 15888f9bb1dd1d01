#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace vq {

class Picture;

/// A colour already multiplied by its opacity, so that filtering leaves no dark fringes.
struct Pixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;
};

struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    /// Leaves the pixels where they are in memory.
    void Resize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        pixels.resize(std::size_t(width) * height);
    }

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// A rectangle of a drawing that is worth filling.
struct Patch {
    Rect area;
    bool opaque = false;
};

/// A drawing as pixels. Areas are in the drawing's own coordinates, +y down: 0..1 across a picture, ems for a glyph.
struct Raster {
    Bitmap bitmap;
    Rect area;                   ///< What the bitmap covers.
    std::vector<Patch> patches;  ///< Where it is not clear, from the top down.
};

/// Leaves out clear margins, and adds a border of one pixel so that filtering never reads a neighbour in an atlas.
/// Safe on any thread.
Raster Rasterise(const Picture& picture, int width, int height, bool grey);

}  // namespace vq
