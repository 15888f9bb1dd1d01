/*
 * Passes record texts between the preference store and the encoding templates, and moves a text
 * that cannot be decoded to another key, so the player's data is kept.
 */
#include "data/player/StoredRecord.h"

#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"

namespace vq {

void StoreRecordText(std::string_view key, std::string_view text) {
    Prefs().SetString(key, text);
}

std::string StoredRecordText(std::string_view key) {
    return Prefs().GetString(key);
}

void ClearRecord(std::string_view key) {
    Prefs().SetString(key, "");
}

void SetAsideDamaged(std::string_view key) {
    const std::string kept = Prefs().SetAside(key);
    LogError("The stored record \"{}\" is damaged and starts afresh; its text is kept under \"{}\"", key, kept);
}

}  // namespace vq
