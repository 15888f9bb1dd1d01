#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace vq {

class PreferenceFile;

/// The name under which something unreadable is kept: the first of "NAME.damaged", "NAME.damaged-2", ... that is not
/// taken, so that no earlier copy is ever overwritten.
std::string SetAsideName(std::string_view name, const std::function<bool(const std::string&)>& taken);

/// The persistent store of integers and texts by key. All writes of one step reach the disk as one transaction.
/// It lives in memory alone until it is opened on a folder.
class Preferences {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    Preferences();
    ~Preferences();

    /// A key that is missing, or holds the other type, answers the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const { return values.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Has nothing to do: the step's end commits every write, and committing sooner could store half a step.
    void Save() {}
    const Values& All() const { return values; }

    /// Loads the folder's store. Throws a `StorageError` when the folder is unusable or another game holds it.
    void Open(const std::filesystem::path& folder);
    /// Ends the step's transaction. Writes that fail are kept and tried again.
    void Commit();
    /// Commits, and waits until the disk has it all.
    void Sync();
    /// Lets go of the file and drops what is not committed, as a killed process would.
    void Close();
    /// What the player should know about the store; empty when all is well.
    const std::string& Problem() const { return problem; }

    /// Moves an unreadable value to its `SetAsideName`, and answers that key.
    std::string SetAside(std::string_view key);
    /// Says that this start kept something unreadable aside, whether the whole store or a value in it.
    void NoteSetAside() { setAsideNoticed = true; }
    /// Whether this start has set something aside that the player has not been told of. Asking tells.
    bool TakeSetAsideNotice() { return std::exchange(setAsideNoticed, false); }

private:
    void Set(std::string_view key, Value value);

    Values values;
    std::set<std::string> changed;
    std::unique_ptr<PreferenceFile> file;
    std::string problem;
    int commitsToSkip = 0;
    bool failing = false;
    bool setAsideNoticed = false;
};

Preferences& Prefs();

}  // namespace vq
