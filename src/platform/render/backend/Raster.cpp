#include "platform/render/backend/Raster.h"

#include <SDL_image.h>

#include "platform/render/Picture.h"

namespace vq {
namespace {

/// Large pictures are examined in cells of this many pixels; small ones are a single cell.
constexpr int kCell = 32;
constexpr int kSmallPixels = 256 * 256;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

enum class Cover { Clear, Mixed, Opaque };

/// The loader's pixels: red, green, blue and opacity, not multiplied. Positions outside read as the nearest edge.
const std::uint8_t* Texel(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) + std::clamp(y, 0, surface.h - 1) * surface.pitch +
           std::clamp(x, 0, surface.w - 1) * 4;
}

/// Looks one pixel beyond the cell, as filtering does.
Cover Examine(const SDL_Surface& surface, SDL_Rect cell) {
    const int left = std::max(cell.x - 1, 0);
    const int width = std::min(cell.x + cell.w + 1, surface.w) - left;
    std::uint8_t any = 0;
    std::uint8_t all = 255;
    for (int y = cell.y - 1; y <= cell.y + cell.h && (any == 0 || all == 255); ++y) {
        const std::uint8_t* alpha = Texel(surface, left, y) + 3;
        for (int x = 0; x < width; ++x) {
            any |= alpha[x * 4];
            all &= alpha[x * 4];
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

std::vector<Run> FindRuns(const SDL_Surface& surface) {
    const int step = surface.w * surface.h > kSmallPixels ? kCell : std::max(surface.w, surface.h);
    std::vector<Run> runs;
    for (int y = 0; y < surface.h; y += step) {
        Run run{{}, Cover::Clear};
        for (int x = 0; x < surface.w; x += step) {
            const SDL_Rect cell{x, y, std::min(step, surface.w - x), std::min(step, surface.h - y)};
            const Cover cover = Examine(surface, cell);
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
    const auto times = [alpha = rgba[3]](int channel) { return std::uint8_t((channel * alpha + 127) / 255); };
    if (!grey) return {times(rgba[2]), times(rgba[1]), times(rgba[0]), rgba[3]};
    const std::uint8_t luma = times((rgba[0] * 77 + rgba[1] * 150 + rgba[2] * 29) >> 8);
    return {luma, luma, luma, rgba[3]};
}

Bitmap Copy(const SDL_Surface& surface, SDL_Rect part, bool grey) {
    Bitmap bitmap(part.w, part.h);
    for (int y = 0; y < part.h; ++y) {
        for (int x = 0; x < part.w; ++x) bitmap.At(x, y) = Premultiplied(Texel(surface, part.x + x, part.y + y), grey);
    }
    return bitmap;
}

Rect Share(const SDL_Surface& surface, SDL_Rect part) {
    const float width = float(surface.w);
    const float height = float(surface.h);
    return {{part.x / width, part.y / height}, {(part.x + part.w) / width, (part.y + part.h) / height}};
}

}  // namespace

Raster Rasterise(const Picture& picture, int width, int height, bool grey) {
    const std::string svg = picture.SvgAt(width, height);
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), Count(svg));
    const Surface surface(IMG_LoadSVG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) throw std::runtime_error(fmt::format("A picture could not be rasterised: {}", IMG_GetError()));

    Raster raster;
    SDL_Rect used{};
    for (const Run& run : FindRuns(*surface)) {
        raster.patches.push_back({Share(*surface, run.cells), run.cover == Cover::Opaque});
        SDL_UnionRect(&used, &run.cells, &used);
    }
    used = {used.x - 1, used.y - 1, used.w + 2, used.h + 2};
    raster.bitmap = Copy(*surface, used, grey);
    raster.area = Share(*surface, used);
    return raster;
}

}  // namespace vq
