#pragma once

#include "platform/render/Sprite.h"
#include "shop/offers/OfferPopups.h"

namespace vq {

class CountdownLabel;
class Image;

/// The notice of the double-gems sale, which leads to the shop. No screen opens it, nor the two below.
class PopupSuperOffer : public OfferPopup {
public:
    static void describe(Schema<PopupSuperOffer>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnGo();

private:
    Ref<CountdownLabel> timer;
};

/// One hero, for a limited time.
class PopupHeroSale : public OfferPopup {
public:
    static void describe(Schema<PopupHeroSale>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnBuy();

private:
    Ref<CountdownLabel> timer;
};

struct PopupCardHeroSaleParams : DialogParams {
    explicit PopupCardHeroSaleParams(int ID = 0) : ID(ID) {}

    int ID;
};

/// A hero's card. Taking it counts as an offer, and hands out the hero that it shows.
class PopupCardHeroSale : public OfferPopup {
public:
    static void describe(Schema<PopupCardHeroSale>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnBuy();

private:
    std::vector<Sprite> spritesHero;
    Ref<Image> imgHero;
    Ref<Image> imgIcon;
    int id = 0;  ///< The hero on the card.
};

}  // namespace vq
