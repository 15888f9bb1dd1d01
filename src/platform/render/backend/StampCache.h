#pragma once

#include <list>
#include <unordered_map>

#include "platform/render/backend/Atlas.h"
#include "platform/render/backend/RasterWorkers.h"

namespace vq {

/// Rasterises pictures when they are first drawn, at about the scale that they are drawn at, and keeps the results.
/// Scales come in levels, four to each doubling, so that a zoom needs only a few rasters.
class StampCache {
public:
    void Attach(SDL_Renderer* renderer) { atlas.Attach(renderer); }

    /// An exact frame waits for the right level of each picture, so it looks the same whatever was drawn before.
    /// Any other makes do with a nearby level, or a draft of a large picture, while the right one is made in the
    /// background.
    void BeginFrame(Vec2 screenSize, bool exact);
    /// Waits for the stamps that this frame cannot do without.
    void Settle();

    /// The stamp for `scale` pixels to each of the picture's units. It may have no texture until `Settle`.
    const Stamp& Of(const Picture& picture, float scale, bool grey);
    void Prewarm(const Picture& picture, float scale);

    /// The stamp of something that is quick to make on the spot, such as a glyph.
    template <class MakeRaster>
    const Stamp& Of(std::uint64_t key, MakeRaster make) {
        Stamp& stamp = keyed[key];
        if (!stamp.texture && stamp.lastFrame != atlas.Frame()) atlas.Place(stamp, make());
        stamp.lastFrame = atlas.Frame();
        return stamp;
    }
    const Stamp& White();

    std::size_t Bytes() const { return atlas.Bytes(); }

private:
    struct Version {
        int level;
        bool grey;
        Stamp stamp;
        std::future<Raster> job;
        RasterWorkers::Ticket ticket = 0;  ///< Of a job that was not urgent.
    };
    struct Entry {
        std::shared_ptr<const Picture> picture;
        std::list<Version> versions;
    };

    int LevelFor(const Picture& picture, float scale) const;
    Entry& EntryOf(const Picture& picture);
    static Version* Nearest(Entry& entry, int level, bool grey);
    Version& FirstVersion(Entry& entry, int level, bool grey);
    Version& Request(Entry& entry, int level, bool grey, bool urgent);
    void Sweep();

    std::unordered_map<const Picture*, Entry> entries;
    std::unordered_map<std::uint64_t, Stamp> keyed;
    std::vector<Version*> running;
    Atlas atlas;
    RasterWorkers workers;
    float screenPixels = 0;
    bool exact = false;
};

}  // namespace vq
