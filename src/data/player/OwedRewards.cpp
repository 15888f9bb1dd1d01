#include "data/player/OwedRewards.h"

#include <algorithm>
#include <utility>

#include "data/Saturating.h"
#include "data/player/DataManager.h"
#include "data/player/StoredRecord.h"
#include "data/time/CurrentUser.h"

namespace vq {

bool OwedData::IsSound() const {
    return std::ranges::all_of(items, [&](const OwedItem& item) {
        const int number = static_cast<int>(item.number);
        return number > 0 && number <= lastNumber && item.amount > 0 && item.id >= 0 &&
               item.kind >= CurrencyType::ZENIE && item.kind <= CurrencyType::ENERGY;
    });
}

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
    owed = ReadRecord<OwedData>(owedKey).value_or(OwedData{});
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

OwedNumber OwedRewards::Owe(CurrencyType kind, int id, int amount, std::string_view source) {
    if (amount <= 0) return OwedNumber::None;
    const auto number = static_cast<OwedNumber>(++owed.lastNumber);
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
