#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The player's records as JSON texts in the preference store. A `Record` is a `GameSaveData`, a `WinCache`, a
/// `PendingResult`, a `TournamentData`, a `TalentData`, a `BattlePassData` or an `OwedData`.
namespace vq {

template <class Record>
std::string EncodeRecord(const Record& record);

/// Members that the text lacks keep a new record's values. Nothing when the text is no such record.
template <class Record>
std::optional<Record> DecodeRecord(std::string_view text);

void StoreRecordText(std::string_view key, std::string_view text);
std::string StoredRecordText(std::string_view key);
void ClearRecord(std::string_view key);

/// Logs an unusable text and moves it to its key followed by ".damaged", or by ".damaged-2" and so on when earlier
/// starts have kept one there.
void SetAsideDamaged(std::string_view key);

template <class Record>
void WriteRecord(std::string_view key, const Record& record) {
    StoreRecordText(key, EncodeRecord(record));
}

/// Nothing when no record is stored, or when it is damaged and has been set aside.
template <class Record>
std::optional<Record> ReadRecord(std::string_view key) {
    const std::string text = StoredRecordText(key);
    if (text.empty()) return std::nullopt;
    std::optional<Record> record = DecodeRecord<Record>(text);
    if (!record) SetAsideDamaged(key);
    return record;
}

}  // namespace vq
