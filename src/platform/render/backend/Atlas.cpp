/*
 * Puts rasters on textures and takes the textures back from stamps that have gone undrawn.
 * `BeginFrame` counts the frames and sets the page size and the budget that `Place` relies on;
 * `Place` then chooses between a shared page and a texture of the stamp's own. An evicted stamp is
 * left with a null texture, which is how its users learn that it must be placed again. Idle time
 * is measured against `lastFrame`, so whoever draws a stamp has to keep that up to date.
 */
#include "platform/render/backend/Atlas.h"

#include <SDL.h>

namespace vq {
namespace {

// At 1280x720 with 4 bytes to a pixel, this comes to about 18 MB.
constexpr int kSinglesBudgetInScreens = 5;
/// A full page gives up its stamps in this order of frames undrawn.
constexpr std::array kIdleFrames{600, 240, 90, 30, 1};
constexpr int kIdleFramesOfEffects = 1800;

void Upload(Stamp& stamp, SDL_Texture* texture, SDL_Point at, const Bitmap& bitmap) {
    const SDL_Rect cell{at.x, at.y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture, &cell, bitmap.pixels.data(), bitmap.width * int(sizeof(Pixel)));

    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const Vec2 texel{1.0f / width, 1.0f / height};
    stamp.texture = texture;
    stamp.textureScale = Vec2{cell.w / stamp.area.Size().x, cell.h / stamp.area.Size().y} * texel;
    // Chosen so that `area.min` lands on the cell's corner. With a cell 50 wide at 100 on a
    // texture of 1000, and an area from -25 to 75, the scale is 0.0005 and the offset 0.1125, so
    // the ends map to 0.1 and 0.15.
    stamp.textureOffset = Vec2{float(cell.x), float(cell.y)} * texel - stamp.area.min * stamp.textureScale;
}

}  // namespace

void Atlas::Attach(SDL_Renderer* device) {
    renderer = device;
    // The list is emptied before the loop, and `renderer` is set by now, so `Place` uploads each
    // raster instead of queueing it again.
    for (auto& [stamp, raster] : std::exchange(waiting, {})) Place(*stamp, std::move(raster));
}

void Atlas::BeginFrame(Vec2 screenSize) {
    ++frame;
    pageSide = screenSize.y > 1200 ? 4096 : 3072;
    singlesBudget = std::size_t(screenSize.x * screenSize.y) * sizeof(Pixel) * kSinglesBudgetInScreens;
    EvictSingles(singlesBudget);
}

void Atlas::Place(Stamp& stamp, Raster raster) {
    stamp.area = raster.area;
    stamp.lastFrame = frame;
    if (!renderer) return waiting.push_back({&stamp, std::move(raster)});
    stamp.patches = std::move(raster.patches);
    const Bitmap& bitmap = raster.bitmap;
    // On a page of 3072 the limits are 131072 pixels in all, 1536 across and 768 down. What passes
    // is sure to fit an empty page.
    const bool large =
        Count(bitmap.pixels) > pageSide * pageSide / 72 || bitmap.width > pageSide / 2 || bitmap.height > pageSide / 4;
    large ? PlaceAlone(stamp, bitmap) : PlaceOnPage(stamp, bitmap);
}

void Atlas::Remove(Stamp& stamp) {
    stamp.texture = nullptr;
    std::erase_if(singles, [&](const Single& single) { return single.stamp == &stamp; });
    if (const auto tenant = std::ranges::find(tenants, &stamp, &Tenant::stamp); tenant != tenants.end()) {
        // Only the cell is given back. The page keeps its texture for other stamps, whereas
        // erasing a single destroys its texture.
        tenant->page->packer.Free(tenant->cell);
        tenants.erase(tenant);
    }
}

std::size_t Atlas::Bytes() const {
    std::size_t bytes = SingleBytes();
    // Uses the page's own side, since `pageSide` may have changed with the screen after the page
    // was made.
    for (const Page& page : pages) bytes += sizeof(Pixel) * page.packer.Side() * page.packer.Side();
    return bytes;
}

Atlas::Texture Atlas::NewTexture(int width, int height) const {
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, width, height),
                    SDL_DestroyTexture);
    if (!texture) throw std::runtime_error(fmt::format("No texture of {}x{}: {}", width, height, SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Atlas::PlaceAlone(Stamp& stamp, const Bitmap& bitmap) {
    const std::size_t bytes = bitmap.pixels.size() * sizeof(Pixel);
    // The `min` stops the unsigned difference from wrapping when one bitmap exceeds the whole
    // budget; everything idle is then evicted.
    EvictSingles(singlesBudget - std::min(bytes, singlesBudget));
    singles.push_back({&stamp, NewTexture(bitmap.width, bitmap.height), bytes});
    Upload(stamp, singles.back().texture.get(), {}, bitmap);
}

void Atlas::PlaceOnPage(Stamp& stamp, const Bitmap& bitmap) {
    // A fighter's parts or a label's glyphs that are strewn over two pages take a call each, so old stamps go first.
    if (TryPages(stamp, bitmap)) return;
    for (const int idleFrames : kIdleFrames) {
        EvictTenants(idleFrames, kIdleFramesOfEffects);
        if (TryPages(stamp, bitmap)) return;
    }
    // A page that is too cut up for a long or tall stamp still has room for the small ones.
    if (!pages.empty() && std::max(bitmap.width, bitmap.height) > pageSide / 16) return PlaceAlone(stamp, bitmap);
    // The last try before a new page: effects lose their longer stay as well, and only stamps
    // drawn in this frame or the one before are kept.
    EvictTenants(1, 1);
    if (TryPages(stamp, bitmap)) return;
    // Tenants point at their page, so the pages live in a list, where adding one moves none of the
    // others.
    pages.push_back({NewTexture(pageSide, pageSide), ShelfPacker(pageSide)});
    TryPages(stamp, bitmap);
}

bool Atlas::TryPages(Stamp& stamp, const Bitmap& bitmap) {
    for (Page& page : pages) {
        const auto cell = page.packer.Allocate(bitmap.width, bitmap.height);
        if (!cell) continue;
        tenants.push_back({&stamp, &page, *cell});
        Upload(stamp, page.texture.get(), {cell->x, cell->y}, bitmap);
        return true;
    }
    return false;
}

void Atlas::EvictTenants(int idleFrames, int idleFramesOfEffects) {
    std::erase_if(tenants, [&](const Tenant& tenant) {
        // The difference is 0 for a stamp drawn in this frame and 1 for the last, so even the
        // strictest limit of 1 spares both.
        if (frame - tenant.stamp->lastFrame <= (tenant.stamp->recurs ? idleFramesOfEffects : idleFrames)) return false;
        tenant.stamp->texture = nullptr;
        tenant.page->packer.Free(tenant.cell);
        return true;
    });
}

void Atlas::EvictSingles(std::size_t keptBytes) {
    // More bytes than the limit means that there is at least one single, so `min_element` has
    // something to find.
    while (SingleBytes() > keptBytes) {
        Stamp& oldest =
            *std::ranges::min_element(singles, {}, [](const Single& s) { return s.stamp->lastFrame; })->stamp;
        // If even the oldest was drawn just now, all the others were too. The budget is then
        // exceeded rather than a visible stamp lost.
        if (frame - oldest.lastFrame <= 1) return;
        Remove(oldest);
    }
}

std::size_t Atlas::SingleBytes() const {
    std::size_t bytes = 0;
    for (const Single& single : singles) bytes += single.bytes;
    return bytes;
}

}  // namespace vq
