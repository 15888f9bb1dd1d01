#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

/// Something wrong with a content file. The message starts with the file, and the line where it is known.
class ContentError : public std::runtime_error {
public:
    /// What it quotes of a damaged file is shown as `Printable`.
    explicit ContentError(std::string_view message);
};

/// The files of the content folders, found by path without regard to case. Reached as `Shared<Content>()`.
class Content {
public:
    /// Mounts the game's own content folder.
    Content();

    /// Adds a folder; its files hide those of the same path mounted before.
    void Mount(const std::filesystem::path& folder);

    /// The file for a path such as "art/icons/gem.svg", or null.
    const std::filesystem::path* Find(std::string_view path) const;
    /// Throws a `ContentError` when the file is missing or unreadable.
    std::string Read(std::string_view path) const;
    /// The sorted paths of the files under a folder ("" for all), however deep, that have this extension.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    struct File {
        std::string path;
        std::filesystem::path location;
    };

    std::map<std::string, File> files;  ///< By lower-case path.
};

}  // namespace vq
