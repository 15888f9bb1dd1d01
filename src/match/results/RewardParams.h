#pragma once

#include <vector>

#include "shell/dialogs/DialogIndex.h"
#include "shop/cards/CardData.h"

namespace vq {

/// The cards that the card-reveal popup shows, in their order. Each builder draws one of the game's bundles; whoever
/// deals them owes them in the step in which the player pays, and the popup only pays the tickets off as they turn.
struct RewardParams : DialogParams {
    /// A common chest.
    void OnGecCommonData();
    /// An epic chest, and ten of them.
    void OnGetEpicData();
    void OnGetEpicDatax10();
    /// The campaign's star reward, which grows with the furthest chapter.
    void OnGetEpicData2();

    /// Stores every card that is not owed yet as owed, in this step.
    void Owe();
    /// Adds a card, owed at once, as the bonus for a video is.
    void OweCard(const CardData& card);
    /// The ticket of a card, or none while it is not owed.
    int TicketOf(int card) const;
    /// Pays off all that the cards still owe.
    void PayAll() const;

    std::vector<CardData> listData;
    std::vector<int> tickets;  ///< Of the first cards of `listData`, those that are owed.
};

}  // namespace vq
