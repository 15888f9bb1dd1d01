#pragma once

#include <list>
#include <memory>

#include "platform/render/backend/Raster.h"
#include "platform/render/backend/ShelfPacker.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vq {

/// A raster that is on a texture, ready to be drawn.
struct Stamp {
    SDL_Texture* texture = nullptr;
    Rect area;  ///< As in `Raster`.
    std::vector<Patch> patches;
    Vec2 textureScale;  ///< With the offset, turns the drawing's coordinates into the texture's.
    Vec2 textureOffset;
    bool plain = false;          ///< All white, so that it can be drawn without its texture.
    bool recurs = false;         ///< Of an effect, which is seen only now and then, and so is kept for longer.
    std::int64_t lastFrame = 0;  ///< When it was last drawn.
};

/// Keeps stamps on textures: small ones together on pages, large ones each on its own. To stay within its budget it
/// takes the texture from those that have gone undrawn for longest.
class Atlas {
public:
    /// What is placed before this waits for it, so a frame can be prepared while the window still opens.
    void Attach(SDL_Renderer* device);

    /// The budget follows the size of the screen.
    void BeginFrame(Vec2 screenSize);
    std::int64_t Frame() const { return frame; }

    /// The stamp must stay where it is for as long as it has a texture.
    void Place(Stamp& stamp, Raster raster);
    void Remove(Stamp& stamp);

    std::size_t Bytes() const;

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    struct Page {
        Texture texture;
        ShelfPacker packer;
    };
    struct Tenant {
        Stamp* stamp;
        Page* page;
        ShelfPacker::Cell cell;
    };
    struct Single {
        Stamp* stamp;
        Texture texture;
        std::size_t bytes;
    };

    Texture NewTexture(int width, int height) const;
    void PlaceAlone(Stamp& stamp, const Bitmap& bitmap);
    void PlaceOnPage(Stamp& stamp, const Bitmap& bitmap);
    bool TryPages(Stamp& stamp, const Bitmap& bitmap);
    void EvictTenants(int idleFrames, int idleFramesOfEffects);
    void EvictSingles(std::size_t keptBytes);
    std::size_t SingleBytes() const;

    SDL_Renderer* renderer = nullptr;
    std::vector<std::pair<Stamp*, Raster>> waiting;
    std::int64_t frame = 0;
    int pageSide = 0;
    std::size_t singlesBudget = 0;
    std::list<Page> pages;
    std::vector<Tenant> tenants;
    std::vector<Single> singles;
};

}  // namespace vq
