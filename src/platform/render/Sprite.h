#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace vq {

class Picture;

/// Names a picture: "icons/gem" is content/art/icons/gem.svg, and "ui/button:primary" is one in a palette.
struct Sprite {
    std::string path;

    /// Throws when there is no such picture or palette. An empty text gives an empty value.
    static Sprite FromText(std::string_view text);

    /// Null for an empty value, and for a missing picture, which is a fault.
    const Picture* Find() const;
    /// In the picture's own units; zero when there is none.
    Vec2 Size() const { return Bounds().Size(); }
    /// The picture's extent around its pivot.
    Rect Bounds() const;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace vq
