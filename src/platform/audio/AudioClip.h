#pragma once

#include <filesystem>
#include <string>

namespace vq {

/// A sound of the content by name: "menu/click" is content/sound/menu/click.ogg. Empty means no sound.
struct AudioClip {
    std::string name;

    /// Throws when there is no such sound. An empty text gives an empty value.
    static AudioClip FromText(std::string_view text);

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    /// Null when the content has no such sound.
    const std::filesystem::path* File() const;
    /// In seconds. A missing or damaged file is a fault, and has no length.
    float Length() const;
};

}  // namespace vq
