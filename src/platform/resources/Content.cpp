/*
 * Walks the content folders and keeps an index from lower-case relative path to place on disk,
 * which lookups, reads and listings then use. The constructor mounts the first folder, and a later
 * Mount overwrites entries with the same key. A file created after its folder was mounted stays
 * unknown until that folder is mounted again.
 */
#include "platform/resources/Content.h"

#include <fstream>
#include <sstream>

#include "platform/core/Build.h"
#include "platform/core/Strings.h"

namespace vq {

ContentError::ContentError(std::string_view message) : std::runtime_error(Printable(message)) {}

namespace {

namespace fs = std::filesystem;

/// Beside the program when it is packaged, one folder up when it runs from a build folder.
fs::path FindContentFolder() {
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // When the link cannot be read, `program` is empty and both tries look for "content" in the
    // working directory.
    for (const fs::path& base : {program, program.parent_path()}) {
        if (fs::is_directory(base / "content", ignored)) return base / "content";
    }
    return fs::path(SourceFolder()) / "content";
}

}  // namespace

Content::Content() {
    Mount(FindContentFolder());
}

void Content::Mount(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw ContentError(folder.string() + ": the content folder is missing");
    // Joining with "" ends the prefix in a slash: "/game/content/" is 14 long, so
    // "/game/content/art/gem.svg" is kept as "art/gem.svg".
    const size_t prefix = (folder / "").generic_string().size();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = entry.path().generic_string().substr(prefix);
        files[AsciiLower(path)] = {path, entry.path()};
    }
}

const fs::path* Content::Find(std::string_view path) const {
    const auto found = files.find(AsciiLower(path));
    return found == files.end() ? nullptr : &found->second.location;
}

std::string Content::Read(std::string_view path) const {
    const fs::path* location = Find(path);
    if (!location) throw ContentError(std::string(path) + ": no such content file");
    std::ifstream stream(*location, std::ios::binary);
    if (!stream) throw ContentError(std::string(path) + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) const {
    // The slash keeps "art" from matching "artwork/a.svg", and the sorted keys put the matches
    // side by side.
    const std::string prefix = folder.empty() ? "" : AsciiLower(folder) + "/";
    std::vector<std::string> paths;
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
        // The key is lower case, so `extension` has to be lower case to match.
        if (file->first.ends_with(extension)) paths.push_back(file->second.path);
    }
    return paths;
}

}  // namespace vq
