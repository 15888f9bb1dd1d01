#pragma once

#include "shell/common/RewardCard.h"
#include "shop/cards/CardData.h"

namespace vq {

/// A small tile that shows a card and grants nothing. Template: ui/shop/CardTile.
class CardItem2 : public Component {
public:
    static void describe(Schema<CardItem2>& schema);

    void OnShow(CardData::ItemType itemType, int id, int value);
    void OnShowItem(CurrencyType currency, int id, int value) { card->Show({currency, value, id}); }

private:
    Ref<RewardCard> card;
};

}  // namespace vq
