#pragma once

#include <optional>
#include <string>

#include "data/Enums.h"
#include "shell/common/Owed.h"

/// The rules of unlocking, levelling and ranking up a hero. A refused step spends nothing.
namespace vq {

struct CostUpgrade;

/// Why a step was refused.
struct Refusal {
    enum class Reason { NothingToGain, RankCap, Campaign, Fragments, Coins, Gems, Tickets, Stones };

    Reason reason;
    int needed = 0;  ///< The campaign progress, or the amount.
};

/// `currency` is `GEM`, `TICKET_SPIN` or `FRAGMENT`. The new hero becomes the played one.
std::optional<Refusal> TryUnlock(int hero, CurrencyType currency);
std::optional<Refusal> TryLevelUp(int hero);
std::optional<Refusal> TryRankUp(int hero);

/// Makes this the hero that the player fights with, in the campaign too.
void PlayAs(int hero);
/// What a giver has handed out as a hero.
struct HandedOutHero {
    int hero = 0;
    /// Set when the player owned the hero already: its fragments, owed in the giver's step.
    std::optional<Owed> fragments;
};

/// A hero that a gift, a prize or an offer gives, in the giver's step: owned from this step on, and the one played
/// next. To a player who owns it already it comes as its fragments (`FragmentsInPlaceOf`), owed like any other
/// goods. What follows only shows it (`ShowHandedOut`).
HandedOutHero HandOut(int hero);
/// What handing out this hero would give in its place: as many of its fragments as its unlock takes, when the player
/// owns it already. None when the player would get the hero itself.
std::optional<Reward> FragmentsInPlaceOf(int hero);

/// The price of a hero's next level; null past the end of the price table.
const CostUpgrade* NextLevelCost(int hero);
int RankUpGems(int hero);
/// Whether the player holds so many coins or gems. Nothing else is ever asked as a level's price.
bool CanAfford(CurrencyType currency, int price);

/// Campaign progress as "chapter.level": 30 is "3.1".
std::string RequirementLabel(int totalLevel);

/// The banner of a level feature is stored as pending until it has been shown. This answers true once for each.
bool TakePendingBanner(int hero, int feature);

}  // namespace vq
