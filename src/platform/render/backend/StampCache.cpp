#include "platform/render/backend/StampCache.h"

#include "platform/core/Log.h"
#include "platform/render/Picture.h"

namespace vq {
namespace {

constexpr float kLevelsPerDoubling = 4;
/// Up to this many pixels across, a picture is rasterised at 1.4 to 2 times its drawn size. Filtering then averages
/// it down, which keeps it sharp at any offset and angle.
constexpr float kSmallSide = 200;
constexpr float kLargestSide = 8190;
constexpr float kLargestInScreens = 2.5f;
constexpr float kReferencePixels = 1280 * 720;
constexpr int kSweepFrames = 120;
/// A picture of more pixels than this is not waited for. A draft, so many levels lower, stands in for a few frames.
constexpr float kDraftedPixels = 400 * 400;
constexpr int kDraftLevels = 6;
/// A frame stops uploading what it does not need after this long.
constexpr std::chrono::microseconds kSpareUploadTime{400};

bool IsReady(const std::future<Raster>& job) {
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Vec2 SizeAt(const Picture& picture, int level) {
    return picture.Size() * std::exp2(level / kLevelsPerDoubling);
}

float ExactLevel(float scale) {
    return std::log2(scale) * kLevelsPerDoubling;
}

float Side(const Picture& picture) {
    return std::sqrt(picture.Size().x * picture.Size().y);
}

}  // namespace

void StampCache::BeginFrame(Vec2 screenSize, bool exactFrame) {
    exact = exactFrame;
    screenPixels = screenSize.x * screenSize.y;
    atlas.BeginFrame(screenSize);
    if (atlas.Frame() % kSweepFrames == 0) Sweep();
}

void StampCache::Settle() {
    const auto spareUntil = std::chrono::steady_clock::now() + kSpareUploadTime;
    std::erase_if(running, [&](Version* version) {
        const bool needed = version->stamp.lastFrame == atlas.Frame();
        if (!needed && (!IsReady(version->job) || std::chrono::steady_clock::now() > spareUntil)) return false;
        Guarded([&] { atlas.Place(version->stamp, version->job.get()); });
        return true;
    });
}

const Stamp& StampCache::Of(const Picture& picture, float scale, bool grey) {
    Entry& entry = EntryOf(picture);
    const int level = LevelFor(picture, scale);
    Version* version = Nearest(entry, level, grey);
    if (!version) {
        version = &FirstVersion(entry, level, grey);
    } else if (exact && version->level != level) {
        version = &Request(entry, level, grey, true);
    } else if (const int surplus = version->level - level; surplus != 0) {
        // Large pictures are slow to make, so a zoom has to go a long way before they follow it.
        const float side = Side(picture) * scale;
        const bool willDo = side > kSmallSide && surplus >= (side > 2 * kSmallSide ? -1 : 0) && surplus <= 4;
        const bool busy = std::ranges::any_of(entry.versions, [](const Version& v) { return v.job.valid(); });
        if (!willDo && !busy) Request(entry, level, grey, false);
    }
    version->stamp.lastFrame = atlas.Frame();
    return version->stamp;
}

void StampCache::Prewarm(const Picture& picture, float scale) {
    // An exact frame waits for whatever it draws. What it only expects would be placed in the atlas whenever it was
    // ready, and a stamp's place there moves its filtering by a rounding error.
    if (!exact) Request(EntryOf(picture), LevelFor(picture, scale), false, false);
}

const Stamp& StampCache::White() {
    keyed[0].plain = true;
    return Of(0, [] {
        Raster raster{{3, 3}, {{-1, -1}, {2, 2}}, {{{{0, 0}, {1, 1}}, true}}};
        std::ranges::fill(raster.bitmap.pixels, Pixel{255, 255, 255, 255});
        return raster;
    });
}

int StampCache::LevelFor(const Picture& picture, float scale) const {
    if (const float fixed = picture.FixedScale(); fixed > 0) {
        return ToInt(std::round(ExactLevel(fixed * std::sqrt(screenPixels / kReferencePixels))));
    }
    const float side = Side(picture);
    const float level = ExactLevel(std::max(scale, 8 / side));
    const float wanted = side * scale <= kSmallSide ? 2 * std::floor(level / 2 + 0.1f) + 4 : std::ceil(level - 0.3f);

    const float longest = std::max(picture.Size().x, picture.Size().y);
    float largest = std::min(kLargestSide / longest, std::sqrt(kLargestInScreens * screenPixels) / side);
    if (picture.IsSoft()) largest = std::min(largest, 1.0f);
    return ToInt(std::min(wanted, std::floor(ExactLevel(largest))));
}

StampCache::Entry& StampCache::EntryOf(const Picture& picture) {
    Entry& entry = entries[&picture];
    if (!entry.picture) entry.picture = picture.shared_from_this();
    return entry;
}

StampCache::Version* StampCache::Nearest(Entry& entry, int level, bool grey) {
    Version* nearest = nullptr;
    for (Version& version : entry.versions) {
        if (version.grey != grey || !version.stamp.texture) continue;
        if (!nearest || std::abs(version.level - level) < std::abs(nearest->level - level)) nearest = &version;
    }
    return nearest;
}

StampCache::Version& StampCache::FirstVersion(Entry& entry, int level, bool grey) {
    const Vec2 size = SizeAt(*entry.picture, level);
    const bool isMade = std::ranges::any_of(entry.versions, [&](const Version& v) {
        return v.level == level && v.grey == grey && v.job.valid() && IsReady(v.job);
    });
    const bool drafted = !exact && !isMade && size.x * size.y > kDraftedPixels;
    return Request(entry, drafted ? level - kDraftLevels : level, grey, true);
}

StampCache::Version& StampCache::Request(Entry& entry, int level, bool grey, bool urgent) {
    auto version =
        std::ranges::find_if(entry.versions, [&](const Version& v) { return v.level == level && v.grey == grey; });
    if (version == entry.versions.end()) version = entry.versions.insert(version, {level, grey});
    if (urgent && version->job.valid() && version->ticket) workers.Hurry(std::exchange(version->ticket, 0));
    if (version->stamp.texture || version->job.valid()) return *version;

    version->stamp.recurs = entry.picture->FixedScale() > 0;
    const Vec2 size = SizeAt(*entry.picture, level);
    const int width = std::max(ToInt(size.x + 0.5f), 1);
    const int height = std::max(ToInt(size.y + 0.5f), 1);
    version->job = workers.Start([=, picture = entry.picture] { return Rasterise(*picture, width, height, grey); },
                                 urgent, urgent ? nullptr : &version->ticket);
    running.push_back(&*version);
    return *version;
}

/// Forgets what the atlas has evicted.
void StampCache::Sweep() {
    for (auto& [picture, entry] : entries) {
        entry.versions.remove_if([](const Version& version) { return !version.stamp.texture && !version.job.valid(); });
    }
    std::erase_if(entries, [](const auto& item) { return item.second.versions.empty(); });
    std::erase_if(keyed, [](const auto& item) { return !item.second.texture; });
}

}  // namespace vq
