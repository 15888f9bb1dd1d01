#pragma once

#include <optional>

#include "data/player/OwedRewards.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "shell/common/Reward.h"
#include "shop/cards/CardData.h"

namespace vq {

class ClipPlayer;
class PrizeFace;

/// The large card that turns over, and pays its content at the moment that it shows: the ticket that its dealer owed,
/// or, without one, a grant. Template: ui/shop/Card.
class CardItem : public Component {
public:
    using ItemType = CardData::ItemType;

    static constexpr const char* kSource = CardData::kSource;

    static void describe(Schema<CardItem>& schema);

    /// Starts a reveal, and clears `OnShowComplete`.
    void OnShow(ItemType itemType, int idHero, int addValue, int ticket = OwedRewards::kNoTicket);
    void OnShow(const CardData& card, int ticket) { OnShow(card.itemType, card.ID, card.value, ticket); }
    /// On a hero card that has granted `AddValue`: grants as much again, and shows the sum.
    void OnShowHeroProfile2(int IDHero, int AddValue);
    /// Pays the content of a card that is still turning. Hiding the card does this by itself.
    void PayIfHidden();

    void Awake() override;
    void OnDisable() override { PayIfHidden(); }
    void OnQuit() override { PayIfHidden(); }

    Event<> OnShowComplete;  ///< The content shows; the payment follows at once.
    bool isShow = false;     ///< The card is turning.

private:
    void OnAnimationEvent(const std::string& name);
    void ShowProgress(const Reward& fragments);
    void Pay(const Reward& content, int owed) const;

    Ref<ClipPlayer> skeletonGraphic;
    Ref<PrizeFace> face;
    std::string open_card = "footstep";   ///< The event at which the content shows.
    std::optional<Reward> hidden;         ///< What the turning card holds.
    int ticket = OwedRewards::kNoTicket;  ///< What it owes of that.
};

}  // namespace vq
