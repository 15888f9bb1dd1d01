#pragma once

#include <vector>

#include "shell/common/Owed.h"
#include "shell/dialogs/DialogIndex.h"
#include "shop/cards/CardData.h"

namespace vq {

/// The cards that the card-reveal popup shows, in their order. Each builder draws one of the game's bundles; whoever
/// opens it deals the draws in the step in which the player pays, which owes them, and the popup only shows the dealt
/// cards and pays them off as they turn.
struct RewardParams : DialogParams {
    /// A common chest.
    void OnGecCommonData();
    /// An epic chest, and ten of them.
    void OnGetEpicData();
    void OnGetEpicDatax10();
    /// The campaign's star reward, which grows with the furthest chapter.
    void OnGetEpicData2();

    /// Owes every drawn card, in this step, and moves it to `cards`.
    void Deal();
    /// Owes one more card and adds it, as the bonus for a video does.
    void Deal(const CardData& card);

    std::vector<CardData> listData;  ///< Drawn, and not dealt yet.
    std::vector<Owed> cards;         ///< Dealt: what the popup shows.
};

}  // namespace vq
