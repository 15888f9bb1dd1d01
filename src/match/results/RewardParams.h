#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "shell/common/Owed.h"
#include "shell/dialogs/DialogIndex.h"
#include "shop/cards/CardData.h"
#include "shop/cards/ChestLook.h"

namespace vq {

class DealtCards;

/// The cards of one of the game's bundles, drawn and not given yet. Each builder draws a bundle; whoever opens it
/// deals it in the step in which the player pays, and only what dealing makes can be shown.
struct RewardParams {
    /// A common chest.
    void OnGecCommonData();
    /// An epic chest, and ten of them.
    void OnGetEpicData();
    void OnGetEpicDatax10();
    /// The campaign's star reward, which grows with the furthest chapter.
    void OnGetEpicData2();

    /// Owes every drawn card, in this step and in their order, and answers what the card-reveal popup shows. The
    /// cards come out of `chest`, or else out of the popup's own.
    std::shared_ptr<DealtCards> Deal(std::optional<ChestLook> chest = {});

    std::vector<CardData> listData;  ///< In the order in which they are turned.
};

/// What the card-reveal popup opens with: cards that are all owed, for it only shows them and pays them off as they
/// turn. Only dealing makes it, so no card can reach the popup without having been owed first.
class DealtCards : public DialogParams {
public:
    const std::vector<Owed>& Cards() const { return cards; }
    /// Owes one more card, in this step, and adds it after the others: the copy that a video gives.
    const Owed& DealOneMore(const Reward& card);

    const std::optional<ChestLook> chest;

private:
    friend struct RewardParams;
    explicit DealtCards(std::optional<ChestLook> chest) : chest(std::move(chest)) {}

    std::vector<Owed> cards;
};

}  // namespace vq
