#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"

namespace vq {

/// The number under which the owed record keeps one item. `None` owes nothing, and paying it does nothing.
enum class OwedNumber : int { None = 0 };

/// One gain that an action has stored but not yet credited.
struct OwedItem {
    OwedNumber number = OwedNumber::None;
    CurrencyType kind = CurrencyType::ZENIE;
    int id = 0;  ///< The hero of fragments, the kind of stones.
    int amount = 0;
    std::string source;

    bool operator==(const OwedItem&) const = default;
};

struct OwedData {
    int lastNumber = 0;
    std::vector<OwedItem> items;

    bool operator==(const OwedData&) const = default;
};

/// The part of `DataManager` that keeps what actions owe the player. An action stores all that it gives in the step
/// in which the player pays or earns; whatever shows the gain afterwards (icons flying, a card turning, a wheel
/// stopping) pays it off as it lands, and a start pays whatever a killed game left. An item pays no more than it
/// owes, so nothing is paid twice, whichever comes first.
class OwedRewards {
public:
    static constexpr const char* owedKey = "owed.rewards";

    /// Keeps each stored item that can be paid, numbered afresh. The others, or a whole record that cannot be read,
    /// are set aside under `owed.rewards.damaged`, after what earlier starts set aside there.
    void LoadOwedRewards();
    /// Stores it as owed and answers its number; owing 0 or less answers `None`. A gain that nothing could credit
    /// (`CreditFlaw`) is not owed either: it is logged as an error and kept under `owed.rewards.damaged`.
    OwedNumber Owe(CurrencyType kind, int id, int amount, std::string_view source);
    /// Adds to an open item, as a video's bonus does; an item already paid off takes nothing more.
    void OweMore(OwedNumber number, int more);
    /// What the item still owes.
    int Owing(OwedNumber number) const;
    /// What every open item of this kind still owes together.
    int OwingOf(CurrencyType kind) const;
    /// The same, of one hero's fragments or one kind of stones.
    int OwingOf(CurrencyType kind, int id) const;
    /// Credits up to `share` of the item and answers what it credited.
    int PayOff(OwedNumber number, int share);
    /// Credits all that the item still owes.
    void PayOff(OwedNumber number);
    /// Credits everything still owed, in the order it was owed: at a start, and at a clean quit.
    void PayAllOwed();
    /// The same, of one kind only.
    void PayAllOwed(CurrencyType kind);

private:
    void SaveOwedRewards() const;
    OwedNumber NextNumber();
    const OwedItem* FindOwed(OwedNumber number) const;
    OwedItem* FindOwed(OwedNumber number);

    OwedData owed;
};

/// What keeps a gain of this kind and id from reaching anything that the player holds, or an empty text when it can be
/// credited. The end of advertisements and the kinds that are only shown have no holding; fragments need a hero of the
/// hero table and stones one of their kinds. Owing, loading the owed record and the content check all go by this.
std::string CreditFlaw(CurrencyType kind, int id);

/// Credits a gain at once: `location` is the source tag that analytics reports it under.
void Grant(CurrencyType kind, int id, int amount, std::string_view location);

}  // namespace vq
