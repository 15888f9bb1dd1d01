/*
 * Builds a `Reward` from a card's type, id and count and hands it to the small reward card.
 */
#include "shop/cards/CardItem2.h"

#include "platform/scene/Schema.h"
#include "shop/cards/CardItem.h"

namespace vq {

VQ_COMPONENT(CardItem2);

void CardItem2::describe(Schema<CardItem2>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(card);
}

void CardItem2::OnShow(CardData::ItemType itemType, int id, int value) {
    card->Show(CardData::RewardOf(itemType, id, value));
}

}  // namespace vq
