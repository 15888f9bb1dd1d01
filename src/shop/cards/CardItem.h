#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "shell/common/Reward.h"
#include "shop/cards/CardData.h"

namespace vq {

class ClipPlayer;
class PrizeFace;

/// The large card that turns over, and grants its content at the moment that it shows. Template: ui/shop/Card.
class CardItem : public Component {
public:
    using ItemType = CardData::ItemType;

    static constexpr const char* kSource = "PopupShowReward";

    static void describe(Schema<CardItem>& schema);
    static Reward RewardOf(ItemType itemType, int id, int value);
    static Reward RewardOf(const CardData& card) { return RewardOf(card.itemType, card.ID, card.value); }

    /// Starts a reveal, and clears `OnShowComplete`. With a ticket, what it holds was owed when it was earned, and
    /// turning pays that ticket off in place of a grant.
    void OnShow(ItemType itemType, int idHero, int addValue, int ticket = 0);
    void OnShow(const CardData& card) { OnShow(card.itemType, card.ID, card.value); }
    /// On a hero card that has granted `AddValue`: grants as much again, and shows the sum.
    void OnShowHeroProfile2(int IDHero, int AddValue);
    /// Grants the content of a card that is still turning. Hiding the card does this by itself.
    void GrantIfHidden();

    void Awake() override;
    void OnDisable() override { GrantIfHidden(); }
    void OnQuit() override { GrantIfHidden(); }

    Event<> OnShowComplete;  ///< The content shows; the grant follows at once.
    bool isShow = false;     ///< The card is turning.

private:
    /// Grants it, or pays off its owed ticket.
    void Pay(const Reward& content);
    void OnAnimationEvent(const std::string& name);
    void ShowProgress(const Reward& fragments);

    Ref<ClipPlayer> skeletonGraphic;
    Ref<PrizeFace> face;
    std::string open_card = "footstep";  ///< The event at which the content shows.
    std::optional<Reward> hidden;        ///< What the turning card holds.
    int hiddenTicket = 0;                ///< Its owed ticket, if any.
};

}  // namespace vq
