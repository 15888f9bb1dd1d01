#include "data/player/OwedRewards.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/GameConfig.h"
#include "data/Saturating.h"
#include "data/player/DataManager.h"
#include "data/player/StoredRecord.h"
#include "data/tables/ConfigDataManager.h"
#include "data/time/CurrentUser.h"
#include "platform/core/Log.h"

namespace vq {

namespace {

constexpr const char* kDamagedKey = "owed.rewards.damaged";

/// Whether `Grant` has somewhere to put the kind. Each kind is named, so that a new one must be decided on here.
bool IsGrantable(CurrencyType kind) {
    switch (kind) {
        case CurrencyType::ZENIE:
        case CurrencyType::FRAGMENT:
        case CurrencyType::GEM:
        case CurrencyType::KEY_EPIC:
        case CurrencyType::KEY_COMMON:
        case CurrencyType::STONE:
        case CurrencyType::TICKET_SPIN:
        case CurrencyType::MISSION_MEDAL:
        case CurrencyType::FREE_REVIVAL:
        case CurrencyType::ENERGY: return true;
        case CurrencyType::ADS:
        case CurrencyType::DIRECT_ADS:
        case CurrencyType::COMMING_SOON:
        case CurrencyType::NOEL_GIFT: return false;
    }
    return false;
}

/// Whether paying the item credits something that the player has: an id outside its table would be credited to no
/// hero or stone at all.
bool IsPayable(const OwedItem& item) {
    if (item.amount <= 0 || !IsGrantable(item.kind)) return false;
    if (item.kind == CurrencyType::FRAGMENT) return InRange(item.id, ConfigDataManager::configHeroData().records);
    if (item.kind == CurrencyType::STONE) return item.id >= 0 && item.id < kStoneKinds;
    return true;
}

/// Adds the text to the damaged copy after what earlier starts kept there, which is all that is left of their items.
void SetAside(std::string_view text) {
    const std::string earlier = StoredRecordText(kDamagedKey);
    StoreRecordText(kDamagedKey, earlier.empty() ? std::string(text) : fmt::format("{}\n{}", earlier, text));
}

}  // namespace

void Grant(CurrencyType kind, int id, int amount, std::string_view location) {
    DataManager& player = DataManager::I();
    switch (kind) {
        case CurrencyType::ZENIE: return player.AddZeni(amount, location);
        case CurrencyType::GEM: return player.AddDiamond(amount, location);
        case CurrencyType::KEY_COMMON: return player.AddCommonKey(amount, location);
        case CurrencyType::KEY_EPIC: return player.AddEpicKey(amount, location);
        case CurrencyType::TICKET_SPIN: return player.AddTicketSpin(amount, location);
        case CurrencyType::FREE_REVIVAL: return player.AddFreeRevival(amount, location);
        case CurrencyType::FRAGMENT: return player.AddFragment(id, amount, location);
        case CurrencyType::STONE: return player.EarnStone(id, amount, location);
        case CurrencyType::MISSION_MEDAL: return player.AddBattlePassDailyProgress(amount);
        case CurrencyType::ENERGY: return CurrentUser::main().lifeSystem.AddLife(amount);
        default: return;
    }
}

void OwedRewards::LoadOwedRewards() {
    owed = {};
    const std::string text = StoredRecordText(owedKey);
    if (text.empty()) return;
    std::optional<OwedData> stored = DecodeRecord<OwedData>(text);
    if (!stored) {
        LogError("The owed record \"{}\" is damaged and starts afresh; its text is kept under \"{}\"", owedKey,
                 kDamagedKey);
        SetAside(text);
    } else {
        OwedData unpayable{stored->lastNumber, {}};
        for (OwedItem& item : stored->items) {
            (IsPayable(item) ? owed.items : unpayable.items).push_back(std::move(item));
        }
        if (!unpayable.items.empty()) {
            const std::string aside = EncodeRecord(unpayable);
            LogError("The owed record \"{}\" holds items that cannot be paid; they are kept under \"{}\": {}", owedKey,
                     kDamagedKey, aside);
            SetAside(aside);
        }
        // A number names an item only to the holders of one run, and none outlives it. Numbering the items afresh
        // therefore loses nothing, and a record whose numbers repeat, lie out of range or stand at the counter's top
        // is owed as soundly as any other.
        for (OwedItem& item : owed.items) item.number = static_cast<OwedNumber>(++owed.lastNumber);
    }
    SaveOwedRewards();
}

void OwedRewards::SaveOwedRewards() const {
    WriteRecord(owedKey, owed);
}

const OwedItem* OwedRewards::FindOwed(OwedNumber number) const {
    const auto found = std::ranges::find(owed.items, number, &OwedItem::number);
    return found == owed.items.end() ? nullptr : &*found;
}

OwedItem* OwedRewards::FindOwed(OwedNumber number) {
    return const_cast<OwedItem*>(std::as_const(*this).FindOwed(number));
}

OwedNumber OwedRewards::NextNumber() {
    // At its top the counter starts again from 1 rather than overflow, passing over the numbers of open items.
    do {
        owed.lastNumber = owed.lastNumber == std::numeric_limits<int>::max() ? 1 : owed.lastNumber + 1;
    } while (FindOwed(static_cast<OwedNumber>(owed.lastNumber)));
    return static_cast<OwedNumber>(owed.lastNumber);
}

OwedNumber OwedRewards::Owe(CurrencyType kind, int id, int amount, std::string_view source) {
    if (amount <= 0) return OwedNumber::None;
    const OwedNumber number = NextNumber();
    owed.items.push_back({number, kind, id, amount, std::string(source)});
    SaveOwedRewards();
    return number;
}

void OwedRewards::OweMore(OwedNumber number, int more) {
    OwedItem* item = FindOwed(number);
    if (!item || more <= 0) return;
    item->amount = SaturatingAdd(item->amount, more);
    SaveOwedRewards();
}

int OwedRewards::Owing(OwedNumber number) const {
    const OwedItem* item = FindOwed(number);
    return item ? item->amount : 0;
}

int OwedRewards::OwingOf(CurrencyType kind) const {
    int total = 0;
    for (const OwedItem& item : owed.items) {
        if (item.kind == kind) total = SaturatingAdd(total, item.amount);
    }
    return total;
}

int OwedRewards::PayOff(OwedNumber number, int share) {
    OwedItem* item = FindOwed(number);
    if (!item || share <= 0) return 0;
    const OwedItem paid{number, item->kind, item->id, std::min(share, item->amount), item->source};
    item->amount -= paid.amount;
    if (item->amount == 0) std::erase_if(owed.items, [&](const OwedItem& other) { return other.number == number; });
    // Stored before the credit, which may raise events whose listeners owe more.
    SaveOwedRewards();
    Grant(paid.kind, paid.id, paid.amount, paid.source);
    return paid.amount;
}

void OwedRewards::PayOff(OwedNumber number) {
    PayOff(number, Owing(number));
}

void OwedRewards::PayAllOwed() {
    while (!owed.items.empty()) PayOff(owed.items.front().number);
}

}  // namespace vq
