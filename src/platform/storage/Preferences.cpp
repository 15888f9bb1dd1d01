/*
 * Holds the settings in memory and tracks the keys that changed, so that a commit hands the
 * database just those. Setters and deletions touch memory alone; `Commit` passes the changed keys
 * on and forgets them once the write succeeds, while a failed write leaves them for a later try.
 * `Open` has to come before changes that should last, since it replaces the values and drops the
 * pending keys.
 */
#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/PreferenceFile.h"

namespace vq {
namespace {

// Counted in commits that have something to write, since `Commit` does not lower its counter when
// nothing changed.
constexpr int kStepsBetweenRetries = kStepsPerSecond;

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

// With "run.damaged" taken, the loop tries "run.damaged-2", then "run.damaged-3", until a name is
// free.
std::string SetAsideName(std::string_view name, const std::function<bool(const std::string&)>& taken) {
    std::string kept = fmt::format("{}.damaged", name);
    for (int copy = 2; taken(kept); ++copy) kept = fmt::format("{}.damaged-{}", name, copy);
    return kept;
}

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    // An equal value causes no write. The type counts too: the integer 1 and the text "1" differ.
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (const auto found = values.find(key); found != values.end()) {
        // Noted before the erase, because the view may point into the entry's own key. A changed
        // key without a value is what `Write` deletes.
        changed.emplace(key);
        values.erase(found);
    }
}

std::string Preferences::SetAside(std::string_view key) {
    const std::string kept = SetAsideName(key, [this](const std::string& name) { return HasKey(name); });
    if (const auto found = values.find(key); found != values.end()) Set(kept, found->second);
    DeleteKey(key);
    NoteSetAside();
    return kept;
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

void Preferences::Open(const std::filesystem::path& folder) {
    file = std::make_unique<PreferenceFile>(folder);
    changed.clear();
    try {
        values = file->Load();
    } catch (const DamagedStore& damage) {
        // The damaged file has to be renamed before the second `Load`, which would otherwise meet
        // it again. A failure there goes to the caller.
        problem = fmt::format("The saved game could not be read ({}). It is kept as {}, and a new game begins.",
                              damage.what(), file->SetAside().string());
        LogError("{}", problem);
        NoteSetAside();
        values = file->Load();
    }
}

void Preferences::Commit() {
    if (!file) changed.clear();
    if (changed.empty() || commitsToSkip-- > 0) return;
    try {
        file->Write(values, changed);
        changed.clear();
        if (std::exchange(failing, false)) {
            problem.clear();
            LogInfo("Progress is being saved again.");
        }
    } catch (const StorageError& error) {
        commitsToSkip = kStepsBetweenRetries;
        problem = fmt::format("Progress cannot be saved ({}). The game keeps trying.", error.what());
        // Logged when the failure begins, not again at later retries.
        if (!std::exchange(failing, true)) LogError("{}", problem);
    }
}

void Preferences::Sync() {
    // Cancels the wait after a failure, so that this commit tries at once.
    commitsToSkip = 0;
    Commit();
    if (file) file->Sync();
}

void Preferences::Close() {
    file.reset();
}

Preferences& Prefs() {
    return Shared<Preferences>();
}

}  // namespace vq
