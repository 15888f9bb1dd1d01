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
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"

namespace vq {

namespace {

constexpr const char* kDamagedKey = "owed.rewards.damaged";

using enum CurrencyType;

/// Where a kind is credited. A kind that is not here has nowhere to go: the end of advertisements, which is a mark
/// of its own, and the kinds that are only shown.
struct Holding {
    CurrencyType kind;
    void (*credit)(int id, int amount, std::string_view location);
};

DataManager& Player() {
    return DataManager::I();
}

constexpr Holding kHoldings[]{
    {ZENIE, [](int, int amount, std::string_view location) { Player().AddZeni(amount, location); }},
    {GEM, [](int, int amount, std::string_view location) { Player().AddDiamond(amount, location); }},
    {KEY_COMMON, [](int, int amount, std::string_view location) { Player().AddCommonKey(amount, location); }},
    {KEY_EPIC, [](int, int amount, std::string_view location) { Player().AddEpicKey(amount, location); }},
    {TICKET_SPIN, [](int, int amount, std::string_view location) { Player().AddTicketSpin(amount, location); }},
    {FREE_REVIVAL, [](int, int amount, std::string_view location) { Player().AddFreeRevival(amount, location); }},
    {FRAGMENT, [](int id, int amount, std::string_view location) { Player().AddFragment(id, amount, location); }},
    {STONE, [](int id, int amount, std::string_view location) { Player().EarnStone(id, amount, location); }},
    {MISSION_MEDAL, [](int, int amount, std::string_view) { Player().AddBattlePassDailyProgress(amount); }},
    {ENERGY, [](int, int amount, std::string_view) { CurrentUser::main().lifeSystem.AddLife(amount); }},
};

const Holding* HoldingOf(CurrencyType kind) {
    const Holding* found = std::ranges::find(kHoldings, kind, &Holding::kind);
    return found == std::end(kHoldings) ? nullptr : found;
}

bool IsPayable(const OwedItem& item) {
    return item.amount > 0 && CreditFlaw(item.kind, item.id).empty();
}

/// Adds the text to the damaged copy after what earlier starts kept there, which is all that is left of their items.
void SetAside(std::string_view text) {
    const std::string earlier = StoredRecordText(kDamagedKey);
    StoreRecordText(kDamagedKey, earlier.empty() ? std::string(text) : fmt::format("{}\n{}", earlier, text));
    Prefs().NoteSetAside();
}

}  // namespace

std::string CreditFlaw(CurrencyType kind, int id) {
    if (!HoldingOf(kind)) {
        const std::string_view name = EnumName(kind);
        return fmt::format("nothing credits {}", name.empty() ? std::to_string(static_cast<int>(kind)) : name);
    }
    // An id outside its table would be credited to no hero or stone at all.
    if (kind == FRAGMENT && !InRange(id, ConfigDataManager::configHeroData().records)) {
        return fmt::format("there is no hero {} in the hero table", id);
    }
    if (kind == STONE && (id < 0 || id >= kStoneKinds)) {
        return fmt::format("there is no stone of kind {}: the kinds are 0 to {}", id, kStoneKinds - 1);
    }
    return {};
}

void Grant(CurrencyType kind, int id, int amount, std::string_view location) {
    if (const Holding* holding = HoldingOf(kind)) holding->credit(id, amount, location);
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
    OwedItem item{OwedNumber::None, kind, id, amount, std::string(source)};
    if (const std::string flaw = CreditFlaw(kind, id); !flaw.empty()) {
        // Owed, it would be paid to nobody, or kept aside only at the next start, and only if a kill came first.
        const std::string aside = EncodeRecord(OwedData{owed.lastNumber, {std::move(item)}});
        LogError("A gain from \"{}\" cannot be owed, for {}; it is kept under \"{}\": {}", source, flaw, kDamagedKey,
                 aside);
        SetAside(aside);
        return OwedNumber::None;
    }
    item.number = NextNumber();
    owed.items.push_back(item);
    SaveOwedRewards();
    return item.number;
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

int OwedRewards::OwingOf(CurrencyType kind, int id) const {
    int total = 0;
    for (const OwedItem& item : owed.items) {
        if (item.kind == kind && item.id == id) total = SaturatingAdd(total, item.amount);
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

void OwedRewards::PayAllOwed(CurrencyType kind) {
    // Each credit may owe more, so the list is searched afresh after every one.
    const auto ofKind = [kind](const OwedItem& item) { return item.kind == kind; };
    for (auto next = std::ranges::find_if(owed.items, ofKind); next != owed.items.end();
         next = std::ranges::find_if(owed.items, ofKind)) {
        PayOff(next->number);
    }
}

}  // namespace vq
