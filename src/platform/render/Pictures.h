#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/render/Picture.h"

namespace vq {

/// Every picture that has been asked for, by its name: "path" or "path:palette". Reached as `Shared<Pictures>()`.
class Pictures {
public:
    /// Makes the SVG text for the rest of a path; empty when there is no such picture.
    using Source = std::function<std::string(std::string_view rest)>;

    /// Throws a `ContentError` when the picture or its palette is missing or malformed.
    std::shared_ptr<const Picture> Load(std::string_view name);

    /// Null when it cannot be loaded, which is logged as a fault once.
    const Picture* Find(const std::string& name);

    /// Paths that start with `prefix` and have no file come from code.
    void AddSource(std::string prefix, Source source);

    /// Starts rasterising a picture in the background, ahead of its being drawn at `scale` canvas units to each of
    /// its own. Does nothing without a display.
    void Prewarm(std::string_view name, float scale = 1);
    /// Hands the display what `Prewarm` has asked for since the last frame.
    std::map<std::string, float> TakeWishes() { return std::exchange(wishes, {}); }

private:
    std::string ReadSvg(std::string_view path) const;

    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> loaded;
    std::unordered_map<std::string, const Picture*> found;
    std::map<std::string, Source> sources;
    std::map<std::string, float> wishes;
};

}  // namespace vq
