/*
 * Reads files whole, replaces them by way of a draft, and manages temporary folders.
 */
#include "platform/storage/Files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace vq {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    std::ifstream stream(path, std::ios::binary);
    // On some systems a folder opens like a file, so it is ruled out separately.
    if (!stream || fs::is_directory(path, ignored)) return {};
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

bool ReplaceFile(const fs::path& path, std::string_view text) {
    // The draft lies beside its target, so the rename stays within one file system.
    const fs::path draft = path.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << text;
    // Closing writes out what is still buffered, so a full disk may only show after it.
    stream.close();
    std::error_code error;
    if (stream) fs::rename(draft, path, error);
    if (stream && !error) return true;
    fs::remove(draft, error);
    LogError("{} cannot be written", path.string());
    return false;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "velquor-XXXXXX";
    // `mkdtemp` fills in the pattern in place, so afterwards it holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace vq
