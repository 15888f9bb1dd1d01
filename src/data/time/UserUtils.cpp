/*
 * Stores the serialized profile with a checksum under a second key, and takes it back only if the
 * recomputed checksum matches and the text parses.
 */
#include "data/time/UserUtils.h"

#include <pugixml.hpp>

#include "data/player/StoredRecord.h"
#include "data/time/CurrentUser.h"
#include "platform/storage/Preferences.h"

namespace vq {

namespace {

std::u16string Utf16(const std::string& text) {
    std::u16string units;
    for (const wchar_t point : pugi::as_wide(text)) {
        // Code points above 0xffff become a surrogate pair. 0xd7c0 is 0xd800 less the 0x40 that
        // the 0x10000 offset leaves after the shift: U+1F600 gives 0xd83d, 0xde00.
        if (point > 0xffff) units += char16_t(0xd7c0 + (point >> 10));
        units += char16_t(point > 0xffff ? 0xdc00 + (point & 0x3ff) : point);
    }
    return units;
}

}  // namespace

std::string UserUtils::Checksum(const std::string& text) {
    double sum = 0;
    std::uint32_t previous = 0;
    std::uint32_t position = 0;
    for (const std::uint32_t unit : Utf16(text)) {
        // The position factor makes order count. Each term wraps at 32 bits and is then read as
        // signed. "AB" gives 65 * 257 * 1 + (66 * 257 + 65) * 2 = 50759.
        sum += static_cast<std::int32_t>((unit * 257 + previous) * ++position);
        previous = unit;
    }
    return fmt::format("{:.0f}", sum);
}

void UserUtils::WriteProfileOnDevice(CurrentUser& user) {
    const std::string text = user.Serialize();
    Prefs().SetString(userSaveKey, text);
    Prefs().SetString(userCheckSumKey, Checksum(text));
}

std::unique_ptr<CurrentUser> UserUtils::ReadProfileFromDevice() {
    if (Prefs().HasKey(userSaveKey)) {
        const std::string text = Prefs().GetString(userSaveKey);
        if (Checksum(text) == Prefs().GetString(userCheckSumKey)) {
            if (std::unique_ptr<CurrentUser> user = CurrentUser::Deserialize(text)) return user;
        }
        // Reached for a wrong checksum and also for a text that matches but does not parse.
        SetAsideDamaged(userSaveKey);
    }
    return std::make_unique<CurrentUser>();
}

void UserUtils::RemoveProfileFromDevice() {
    Prefs().DeleteKey(userSaveKey);
    Prefs().DeleteKey(userCheckSumKey);
}

}  // namespace vq
