#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vq {

/// The whole file; nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one move, so that a kill leaves the old or the new one. Logs an error when it cannot.
bool ReplaceFile(const std::filesystem::path& path, std::string_view text);

/// A new, empty folder that goes away with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace vq
