#include "platform/render/backend/Raster.h"

#include <SDL_image.h>

#include <cstring>
#include <future>

#include "platform/render/Picture.h"

namespace vq {
namespace {

/// Large pictures are examined in cells of this many pixels; small ones are a single cell.
constexpr int kCell = 32;
constexpr int kSmallPixels = 256 * 256;

/// Pictures above this size are made in strips, side by side.
constexpr int kStripPixels = 256 * 1024;
constexpr int kMostStrips = 6;
/// A frame is drawn a screen pixel beyond its edge. That is several pixels of an oversampled bitmap, and none of them
/// may be its neighbour's in the atlas.
constexpr int kFrameBorder = 5;

enum class Cover { Clear, Mixed, Opaque };

/// Looks one pixel beyond the cell, as filtering does.
Cover Examine(const Bitmap& bitmap, SDL_Rect cell) {
    const int left = std::max(cell.x - 1, 0);
    const int width = std::min(cell.x + cell.w + 1, bitmap.width) - left;
    const int bottom = std::min(cell.y + cell.h + 1, bitmap.height);
    std::uint8_t any = 0;
    std::uint8_t all = 255;
    for (int y = std::max(cell.y - 1, 0); y < bottom && (any == 0 || all == 255); ++y) {
        for (const Pixel& pixel : std::span(&bitmap.At(left, y), width)) {
            any |= pixel.a;
            all &= pixel.a;
        }
    }
    return any == 0 ? Cover::Clear : all == 255 ? Cover::Opaque : Cover::Mixed;
}

struct Run {
    SDL_Rect cells;
    Cover cover;
};

/// Grows the run that lies directly above, if it has the same span.
void Append(std::vector<Run>& runs, const Run& run) {
    if (run.cover == Cover::Clear) return;
    const auto above = std::ranges::find_if(runs, [&](const Run& other) {
        return other.cover == run.cover && other.cells.x == run.cells.x && other.cells.w == run.cells.w &&
               other.cells.y + other.cells.h == run.cells.y;
    });
    if (above == runs.end()) return runs.push_back(run);
    above->cells.h += run.cells.h;
}

std::vector<Run> FindRuns(const Bitmap& bitmap) {
    const int step = bitmap.width * bitmap.height > kSmallPixels ? kCell : std::max(bitmap.width, bitmap.height);
    std::vector<Run> runs;
    for (int y = 0; y < bitmap.height; y += step) {
        Run run{{}, Cover::Clear};
        for (int x = 0; x < bitmap.width; x += step) {
            const SDL_Rect cell{x, y, std::min(step, bitmap.width - x), std::min(step, bitmap.height - y)};
            const Cover cover = Examine(bitmap, cell);
            if (cover == run.cover) {
                run.cells.w += cell.w;
            } else {
                Append(runs, std::exchange(run, {cell, cover}));
            }
        }
        Append(runs, run);
    }
    return runs;
}

Pixel Premultiplied(const std::uint8_t* rgba, bool grey) {
    if (rgba[3] == 255 && !grey) return {rgba[2], rgba[1], rgba[0], 255};
    const auto times = [alpha = rgba[3]](int channel) { return std::uint8_t((channel * alpha + 127) / 255); };
    if (!grey) return {times(rgba[2]), times(rgba[1]), times(rgba[0]), rgba[3]};
    const std::uint8_t luma = times((rgba[0] * 77 + rgba[1] * 150 + rgba[2] * 29) >> 8);
    return {luma, luma, luma, rgba[3]};
}

void PaintRows(const Picture& picture, bool grey, Bitmap& bitmap, int firstRow, int rows) {
    const std::string svg = picture.SvgAt(bitmap.width, bitmap.height, firstRow, rows);
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), Count(svg));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) throw std::runtime_error(fmt::format("A picture could not be rasterised: {}", IMG_GetError()));

    const int width = std::min(bitmap.width, surface->w);
    for (int y = 0; y < std::min(rows, surface->h); ++y) {
        const auto* source = static_cast<const std::uint8_t*>(surface->pixels) + ptrdiff_t{y} * surface->pitch;
        Pixel* row = &bitmap.At(0, firstRow + y);
        for (int x = 0; x < width; ++x) row[x] = Premultiplied(source + ptrdiff_t{x} * 4, grey);
    }
}

Bitmap Paint(const Picture& picture, int width, int height, bool grey) {
    Bitmap bitmap;
    bitmap.pixels.reserve(std::size_t(width + 2) * (height + 2));  // With room for the border.
    bitmap.Resize(width, height);
    const int strips = std::clamp(width * height / kStripPixels + 1, 1, std::min(kMostStrips, height));
    const auto paint = [&](int strip) {
        const int first = height * strip / strips;
        PaintRows(picture, grey, bitmap, first, height * (strip + 1) / strips - first);
    };
    std::vector<std::future<void>> others;
    for (int strip = 1; strip < strips; ++strip) others.push_back(std::async(std::launch::async, paint, strip));
    paint(0);
    for (std::future<void>& other : others) other.get();
    return bitmap;
}

/// In place, as is the border, since a backdrop's bitmap is several megabytes.
void Crop(Bitmap& bitmap, SDL_Rect part) {
    for (int y = 0; y < part.h; ++y) {
        std::memmove(&bitmap.pixels[std::size_t(y) * part.w], &bitmap.At(part.x, part.y + y), part.w * sizeof(Pixel));
    }
    bitmap.Resize(part.w, part.h);
}

/// One pixel all round, which is clear or repeats the edge.
void AddBorder(Bitmap& bitmap, bool repeatEdges) {
    const int width = bitmap.width;
    const int height = bitmap.height;
    bitmap.Resize(width + 2, height + 2);
    for (int y = height; y > 0; --y) {
        std::memmove(&bitmap.At(1, y), &bitmap.pixels[std::size_t(y - 1) * width], width * sizeof(Pixel));
        bitmap.At(0, y) = repeatEdges ? bitmap.At(1, y) : Pixel{};
        bitmap.At(width + 1, y) = repeatEdges ? bitmap.At(width, y) : Pixel{};
    }
    for (int x = 0; x < bitmap.width; ++x) {
        bitmap.At(x, 0) = repeatEdges ? bitmap.At(x, 1) : Pixel{};
        bitmap.At(x, height + 1) = repeatEdges ? bitmap.At(x, height) : Pixel{};
    }
}

Rect Share(const Bitmap& bitmap, SDL_Rect part) {
    const float width = float(bitmap.width);
    const float height = float(bitmap.height);
    return {{part.x / width, part.y / height}, {(part.x + part.w) / width, (part.y + part.h) / height}};
}

}  // namespace

Raster Rasterise(const Picture& picture, int width, int height, bool grey) {
    Bitmap whole = Paint(picture, width, height, grey);
    Raster raster;
    SDL_Rect used{};
    for (const Run& run : FindRuns(whole)) {
        raster.patches.push_back({Share(whole, run.cells), run.cover == Cover::Opaque});
        SDL_UnionRect(&used, &run.cells, &used);
    }
    // Tiles must meet without a seam, while a frame that leans needs a soft edge.
    const int border = picture.IsSliced() ? kFrameBorder : 1;
    raster.area = Share(whole, {used.x - border, used.y - border, used.w + 2 * border, used.h + 2 * border});
    Crop(whole, used);
    for (int i = 0; i < border; ++i) AddBorder(whole, !picture.IsSliced());
    raster.bitmap = std::move(whole);
    return raster;
}

}  // namespace vq
