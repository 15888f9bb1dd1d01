#pragma once

#include <string>
#include <string_view>

namespace vq {

/// Names a picture: "icons/gem" is content/art/icons/gem.svg, and "ui/button:primary" is one in a palette.
struct Sprite {
    std::string path;

    /// Throws when there is no such picture or palette. An empty text gives an empty value.
    static Sprite FromText(std::string_view text);

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace vq
