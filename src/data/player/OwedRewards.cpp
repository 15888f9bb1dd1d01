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
        return item.ticket > 0 && item.ticket <= lastTicket && item.amount > 0 && item.id >= 0 &&
               item.kind >= CurrencyType::ZENIE && item.kind <= CurrencyType::ENERGY;
    });
}

void Credit(CurrencyType kind, int id, int amount, std::string_view location) {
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

const OwedItem* OwedRewards::FindOwed(int ticket) const {
    const auto found = std::ranges::find(owed.items, ticket, &OwedItem::ticket);
    return found == owed.items.end() ? nullptr : &*found;
}

OwedItem* OwedRewards::FindOwed(int ticket) {
    return const_cast<OwedItem*>(std::as_const(*this).FindOwed(ticket));
}

int OwedRewards::Owe(CurrencyType kind, int id, int amount, std::string_view source) {
    if (amount <= 0) return kNoTicket;
    const int ticket = ++owed.lastTicket;
    owed.items.push_back({ticket, kind, id, amount, std::string(source)});
    SaveOwedRewards();
    return ticket;
}

void OwedRewards::OweMore(int ticket, int more) {
    OwedItem* item = FindOwed(ticket);
    if (!item || more <= 0) return;
    item->amount = SaturatingAdd(item->amount, more);
    SaveOwedRewards();
}

int OwedRewards::Owing(int ticket) const {
    const OwedItem* item = FindOwed(ticket);
    return item ? item->amount : 0;
}

int OwedRewards::OwingOf(CurrencyType kind) const {
    int total = 0;
    for (const OwedItem& item : owed.items) {
        if (item.kind == kind) total = SaturatingAdd(total, item.amount);
    }
    return total;
}

int OwedRewards::PayOff(int ticket, int share) {
    OwedItem* item = FindOwed(ticket);
    if (!item || share <= 0) return 0;
    const OwedItem paid{ticket, item->kind, item->id, std::min(share, item->amount), item->source};
    item->amount -= paid.amount;
    if (item->amount == 0) std::erase_if(owed.items, [&](const OwedItem& other) { return other.ticket == ticket; });
    // Stored before the credit, which may raise events whose listeners owe more.
    SaveOwedRewards();
    Credit(paid.kind, paid.id, paid.amount, paid.source);
    return paid.amount;
}

void OwedRewards::PayOff(int ticket) {
    PayOff(ticket, Owing(ticket));
}

void OwedRewards::PayAllOwed() {
    while (!owed.items.empty()) PayOff(owed.items.front().ticket);
}

}  // namespace vq
