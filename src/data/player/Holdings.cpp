// What the player holds: every change is stored, announced and reported.

#include "data/Saturating.h"
#include "data/player/DataManager.h"
#include "platform/storage/Preferences.h"
#include "shell/services/FirebaseAnalyticsManager.h"

namespace vq {

namespace {

// These names serve the reports only; the amounts themselves are fields of saveData, so no stored
// holding depends on the spelling.
constexpr const char* kCoin = "coin";
constexpr const char* kGem = "gem";
constexpr const char* kEpicKey = "epic_key";
constexpr const char* kCommonKey = "common_key";
constexpr const char* kSpinTicket = "ticket_spin";
constexpr const char* kFreeRevival = "freeRevival";

std::string StoneItem(int kind) {
    return fmt::format("stone_{}", kind);
}

/// Both the preference key and the name in reports.
std::string FragmentItem(int hero) {
    return fmt::format("hero_{}", hero);
}

// The 64-bit value leaves room for the magnitude of the lowest int, which AddFragment may pass.
void ReportEarned(std::string_view item, std::int64_t value, std::string_view location) {
    FirebaseAnalyticsManager::instance().earn_virtual_currency(item, std::to_string(value), "", location);
}

void ReportSpent(std::string_view item, std::int64_t value, std::string_view location) {
    FirebaseAnalyticsManager::instance().spend_virtual_currency(item, std::to_string(value), "", location);
}

}  // namespace

// `holding` is normally a field of saveData, so saving the record stores the new amount. The save
// comes before the event, so listeners find the change already stored, and one that changes a
// holding itself builds on it.
void DataManager::Change(int& holding, std::int64_t amount) {
    holding = SaturatingAdd(holding, amount);
    SaveGameData();
    OnItemChange();
}

void DataManager::Earn(int& holding, std::string_view item, int value, std::string_view location) {
    Change(holding, value);
    // A cheat's gain is stored and announced like any other and only the report is left out.
    if (location != kCheat) ReportEarned(item, value, location);
}

void DataManager::Spend(int& holding, std::string_view item, int value, std::string_view location) {
    // Widened before the negation, because the lowest int has no positive counterpart in 32 bits
    // and negating it there would overflow.
    Change(holding, -std::int64_t{value});
    ReportSpent(item, value, location);
}

void DataManager::AddZeni(int value, std::string_view location) {
    Earn(saveData.zeni, kCoin, value, location);
}

void DataManager::SpendZeni(int value, std::string_view location) {
    Spend(saveData.zeni, kCoin, value, location);
}

void DataManager::AddDiamond(int value, std::string_view location) {
    Earn(saveData.diamond, kGem, value, location);
}

void DataManager::SpendDiamond(int value, std::string_view location) {
    Spend(saveData.diamond, kGem, value, location);
}

void DataManager::AddEpicKey(int value, std::string_view location) {
    Earn(saveData.epickey, kEpicKey, value, location);
}

void DataManager::SpendEpicKey(int value, std::string_view location) {
    Spend(saveData.epickey, kEpicKey, value, location);
}

void DataManager::AddCommonKey(int value, std::string_view location) {
    Earn(saveData.commonkey, kCommonKey, value, location);
}

void DataManager::SpendCommonKey(int value, std::string_view location) {
    Spend(saveData.commonkey, kCommonKey, value, location);
}

void DataManager::AddTicketSpin(int value, std::string_view location) {
    Earn(saveData.ticket_spin, kSpinTicket, value, location);
}

void DataManager::SpendTicketSpin(int value, std::string_view location) {
    Spend(saveData.ticket_spin, kSpinTicket, value, location);
}

void DataManager::AddFreeRevival(int value, std::string_view location) {
    Change(saveData.freeRevival, value);
    ReportEarned(kFreeRevival, value, location);
}

void DataManager::SpendFreeRevival(std::string_view location) {
    // Revivals are spent one at a time, hence the fixed 1.
    Spend(saveData.freeRevival, kFreeRevival, 1, location);
}

int DataManager::GetStone(int id) const {
    return saveData.stones[InRange(id, saveData.stones) ? id : 0];
}

void DataManager::EarnStone(int id, int value, std::string_view location) {
    // An amount for an unknown kind goes into this local and is dropped, so kind 0, which GetStone
    // reads in its place, stays untouched. The save, the event and the report still happen, and
    // the report carries the id as given.
    int unknownKind = 0;
    Earn(InRange(id, saveData.stones) ? saveData.stones[id] : unknownKind, StoneItem(id), value, location);
}

void DataManager::SpendStone(int id, int value, std::string_view location) {
    // As in EarnStone, takes the amount for an unknown kind, so no real stone is spent.
    int unknownKind = 0;
    Spend(InRange(id, saveData.stones) ? saveData.stones[id] : unknownKind, StoneItem(id), value, location);
}

int DataManager::GetFragment(int index_hero) const {
    // Fragments are kept in one preference per hero, not in saveData, so saving the game record
    // does not touch them.
    return Prefs().GetInt(FragmentItem(index_hero));
}

int DataManager::CountedZeni() const {
    // Adds up every open coin item: with 100 held and items of 30 and 20 still owed, the answer is
    // 150.
    return SaturatingAdd(zeni(), OwingOf(CurrencyType::ZENIE));
}

int DataManager::CountedDiamond() const {
    return SaturatingAdd(diamond(), OwingOf(CurrencyType::GEM));
}

int DataManager::CountedFragments(int index_hero) const {
    // The hero's index narrows the sum, so fragments owed for other heroes are not counted: 10
    // held, 5 owed here and 8 owed for another hero give 15.
    return SaturatingAdd(GetFragment(index_hero), OwingOf(CurrencyType::FRAGMENT, index_hero));
}

void DataManager::AddFragment(int index_hero, int value, std::string_view location) {
    LogDebug("____________>>hero: {0}/value: {1}", index_hero, value);
    const std::string item = FragmentItem(index_hero);
    // Change cannot serve here, as it needs a field of the record; the preference is written
    // directly and the event raised by hand.
    Prefs().SetInt(item, SaturatingAdd(GetFragment(index_hero), value));
    OnItemChange();
    // Past this point the sign picks the report and the amount loses it: 5 is reported as 5
    // earned, -3 as 3 spent.
    if (location == kCheat) return;
    (value > 0 ? ReportEarned : ReportSpent)(item, std::abs(std::int64_t{value}), location);
}

void DataManager::AddAdReward() {
    // Going through Change also raises OnItemChange. The count lasts until CheckResetNewDay sets
    // it back to 0.
    Change(saveData.totalAdsWatched, 1);
}

void DataManager::UnlockAds() {
    // Stored at once, but OnItemChange is not raised, so its listeners do not hear of this mark.
    saveData.isUnlockAds = true;
    SaveGameData();
}

void DataManager::LockAds() {
    saveData.isUnlockAds = false;
    SaveGameData();
}

}  // namespace vq
