#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"

namespace vq {

/// One gain that an action has stored but not yet credited.
struct OwedItem {
    int ticket = 0;
    CurrencyType kind = CurrencyType::ZENIE;
    int id = 0;  ///< The hero of fragments, the kind of stones.
    int amount = 0;
    std::string source;

    bool operator==(const OwedItem&) const = default;
};

struct OwedData {
    int lastTicket = 0;
    std::vector<OwedItem> items;

    bool IsSound() const;
    bool operator==(const OwedData&) const = default;
};

/// The part of `DataManager` that keeps what actions owe the player. An action stores all that it gives in the step
/// in which the player pays or earns; whatever shows the gain afterwards (icons flying, a card turning, a wheel
/// stopping) pays its ticket off as it lands, and a start pays whatever a killed game left. A ticket pays no more than
/// it owes, so nothing is paid twice, whichever comes first.
class OwedRewards {
public:
    static constexpr const char* owedKey = "owed.rewards";
    /// The ticket of nothing: owing 0 or less answers it, and paying it does nothing.
    static constexpr int kNoTicket = 0;

    void LoadOwedRewards();
    /// Stores it as owed and answers its ticket.
    int Owe(CurrencyType kind, int id, int amount, std::string_view source);
    /// Adds to an open ticket, as a video's bonus does; a ticket already paid off takes nothing more.
    void OweMore(int ticket, int more);
    /// What the ticket still owes.
    int Owing(int ticket) const;
    /// What every open ticket of this kind still owes together.
    int OwingOf(CurrencyType kind) const;
    /// Credits up to `share` of the ticket and answers what it credited.
    int PayOff(int ticket, int share);
    /// Credits all that the ticket still owes.
    void PayOff(int ticket);
    /// Credits everything still owed, in the order it was owed: at a start, and at a clean quit.
    void PayAllOwed();

private:
    void SaveOwedRewards() const;
    const OwedItem* FindOwed(int ticket) const;
    OwedItem* FindOwed(int ticket);

    OwedData owed;
};

/// Credits a gain at once: `location` is the source tag that analytics reports it under.
void Credit(CurrencyType kind, int id, int amount, std::string_view location);

}  // namespace vq
