#pragma once

#include <stdexcept>

#include "platform/storage/Preferences.h"

struct sqlite3;

namespace vq {

/// The data folder cannot be used. The message is for the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is there, but is not a store that can be read.
class DamagedStore : public StorageError {
public:
    using StorageError::StorageError;
};

/// The SQLite database behind `Preferences`. It holds its folder against other copies of the game while it lives.
class PreferenceFile {
public:
    static constexpr const char* kName = "preferences.db";

    explicit PreferenceFile(const std::filesystem::path& folder);
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;
    ~PreferenceFile();

    /// Opens the database, or makes it, and reads all of it.
    Preferences::Values Load();
    /// Renames the database, so that the next `Load` starts a new one. Answers the new name.
    std::filesystem::path SetAside();
    /// Stores the changed keys in one transaction; those that are not among the values are deleted.
    void Write(const Preferences::Values& values, const std::set<std::string>& changed);
    void Sync();

private:
    void Execute(const char* sql);
    void Disconnect();

    std::filesystem::path path;
    int folderLock = -1;
    sqlite3* database = nullptr;
};

}  // namespace vq
