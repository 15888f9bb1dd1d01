#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "shell/common/Reward.h"

namespace vq {

class Button;
class PrizeFace;

namespace lucky {

/// One card of the lucky pick. Its prize can be seen from the start.
class CardItem : public Component {
public:
    enum class STATE {
        FREE,
        LOCKED_VIDEO,
        UNLOCKED,
        UNLOCKED_2,  ///< Left behind at the close.
    };

    static void describe(Schema<CardItem>& schema);

    void Deal(const Reward& dealt);
    STATE State() const { return state; }
    void SetState(STATE next);
    void OnTap();

    Event<> onOpened;

private:
    void Open();
    void OnOpened();

    Ref<PrizeFace> face;
    Ref<Button> btnCard;  ///< The card itself does what its button does.
    Ref<Button> btnFree;
    Ref<Button> btnVideoAds;
    Ref<Object> objBest;  ///< On the hero's card.
    Ref<Object> objLock;  ///< The shade over a card that can be picked no more.
    Ref<Object> objTick;
    STATE state = STATE::FREE;
    Reward prize;
};

}  // namespace lucky

/// Its name in templates, where a plain `CardItem` is the card of a chest.
class LuckyCardItem : public lucky::CardItem {};

}  // namespace vq
