/*
 * Stores preferences as rows of an SQLite database with a write-ahead log. The constructor checks
 * that the files can be written and locks the folder; `Load` then opens the connection that
 * `Write` and `Sync` use. SQLite's results pass through `Check`, which tells a damaged file from
 * other failures, except where a failure is only logged or ignored. `SetAside` disconnects and
 * renames the files, after which `Load` can begin a new store.
 */
#include "platform/storage/PreferenceFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/Log.h"

namespace vq {
namespace {

namespace fs = std::filesystem;

// A row and the end of the rows count as success too, so this can wrap a step as well as other
// calls. The message belongs to the latest call on the connection, so nothing may come in between.
int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // A plain error means that our own SQL does not fit the file, so the file is somebody else's.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedStore(sqlite3_errmsg(database));
    }
    throw StorageError(fmt::format("{}: {}", PreferenceFile::kName, sqlite3_errmsg(database)));
}

// Owns one prepared statement. A copy would finalize the same handle twice, hence the deleted
// constructor.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void Bind(int index, int value) { Check(database, sqlite3_bind_int(handle, index, value)); }
    void Bind(int index, const std::string& text) {
        // `SQLITE_STATIC` means that SQLite does not copy the text, so the string must outlive its
        // use by the statement. A temporary must not be passed here.
        Check(database, sqlite3_bind_text64(handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    bool NextRow() { return Check(database, sqlite3_step(handle)) == SQLITE_ROW; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        // The length is asked for after the text, so it counts the bytes of that UTF-8 form, and
        // zeros inside the text survive. A null column reads as empty.
        return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string();
    }
    Preferences::Value Value(int column) const {
        if (sqlite3_column_type(handle, column) == SQLITE_INTEGER) return sqlite3_column_int(handle, column);
        return Text(column);
    }

private:
    sqlite3* database;
    sqlite3_stmt* handle = nullptr;
};

// A changed key that is no longer among the values has been removed, so its row is deleted.
void WriteKey(sqlite3* database, const std::string& key, const Preferences::Values& values) {
    const auto found = values.find(key);
    Statement statement(database, found == values.end() ? "DELETE FROM preferences WHERE key = ?1"
                                                        : "REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
    statement.Bind(1, key);
    if (found != values.end()) std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
    statement.NextRow();
}

[[noreturn]] void ThrowUnusable(const fs::path& path, const std::string& reason) {
    throw StorageError(fmt::format("Progress cannot be saved in {}: {}.", path.string(), reason));
}

/// Refuses before anything is touched: playing on without saving would lose the player's progress.
void RequireWritable(const fs::path& path) {
    // A missing file is fine, because SQLite creates it; the folder has been checked by then.
    if (access(path.c_str(), R_OK | W_OK) != 0 && errno != ENOENT) ThrowUnusable(path, std::strerror(errno));
}

/// The database, its log and its shared memory: a session that can write none of them would be lost at its end.
void RequireWritableFiles(const fs::path& database) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path file = database.string() + suffix;
        std::error_code error;
        if (fs::is_directory(file, error)) ThrowUnusable(file, "it is a folder");
        RequireWritable(file);
    }
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder) : path(folder / kName) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) ThrowUnusable(folder, error.message());
    RequireWritable(folder);
    RequireWritableFiles(path);

    // The lock sits on the folder itself and ends when the descriptor is closed, even if the
    // process dies. `O_CLOEXEC` keeps programs started from here from inheriting it.
    folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (flock(folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(folderLock);
        throw StorageError(fmt::format("Another copy of the game is already running on {}.", folder.string()));
    }
}

PreferenceFile::~PreferenceFile() {
    // The database closes before the lock goes, so that another copy cannot start while it is
    // still open.
    Disconnect();
    close(folderLock);
}

Preferences::Values PreferenceFile::Load() {
    // The result is kept first, so that `database` is already set when `Check` reads the message
    // from it.
    const int opened = sqlite3_open(path.c_str(), &database);
    Check(database, opened);
    // Closing must not fold the log into a file that turns out to be damaged. `Sync` does the folding.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // In this mode a commit survives a crash of the game, but the latest ones may be lost in a
    // power cut until a checkpoint.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    // `value` has no declared type, so SQLite keeps numbers and texts as they were bound, and
    // `Statement::Value` can tell them apart.
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

    Preferences::Values values;
    Statement rows(database, "SELECT key, value FROM preferences");
    while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

fs::path PreferenceFile::SetAside() {
    Disconnect();
    // The log and the shared memory go with their database, so no copy's name may be taken by any of the three.
    const std::string kept = SetAsideName(path.string(), [](const std::string& name) {
        return fs::exists(name) || fs::exists(name + "-wal") || fs::exists(name + "-shm");
    });
    // The database goes last, so if an earlier rename throws, it still has its old name.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, kept + suffix);
    }
    return kept;
}

void PreferenceFile::Write(const Preferences::Values& values, const std::set<std::string>& changed) {
    try {
        // One transaction holds all the changed keys, so either all of them are stored or none.
        Execute("BEGIN");
        for (const std::string& key : changed) WriteKey(database, key, values);
        Execute("COMMIT");
    } catch (const StorageError&) {
        // Called directly instead of through `Execute`, so that a failing rollback cannot take the
        // place of the first error.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::Sync() {
    // Copies the log into the database and cuts it to nothing. A failure is only logged, since the
    // committed changes are still in the log.
    if (sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        LogError("{} could not be synced: {}", kName, sqlite3_errmsg(database));
    }
}

void PreferenceFile::Execute(const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

void PreferenceFile::Disconnect() {
    // The pointer is cleared, so disconnecting again, as the destructor does after `SetAside`,
    // closes null, which SQLite ignores.
    sqlite3_close(std::exchange(database, nullptr));
}

}  // namespace vq
