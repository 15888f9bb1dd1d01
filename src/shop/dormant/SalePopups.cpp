/*
 * Shows three sale popups built on OfferPopup. The two with a timer charge a showing to a budget
 * during Setup and let the label follow a schedule; the card instead takes its hero from the
 * params. Both hero popups count and accept the offer before they hand the hero out, and differ in
 * how they present the result.
 */
#include "shop/dormant/SalePopups.h"

#include "data/player/DailyCounters.h"
#include "data/tables/ConfigDataManager.h"
#include "data/time/CurrentUser.h"
#include "heroes/HeroGrowth.h"
#include "heroes/ranks/PopupUnlock.h"
#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/common/CountdownLabel.h"
#include "shell/common/Navigation.h"
#include "shop/store/Purchases.h"

namespace vq {
namespace {

constexpr int kCostOfAShowing = 10;
// The ID is also the end of the counter's key, here counter.salehero.3, so another hero would have
// a budget of its own.
constexpr int kHeroOnSale = 3;

/// The daily reset leaves this one alone.
DailyCounter HeroSaleBudget() {
    return {"counter.salehero." + std::to_string(kHeroOnSale), 50};
}

}  // namespace

VQ_COMPONENT(PopupSuperOffer);
VQ_COMPONENT(PopupHeroSale);
VQ_COMPONENT(PopupCardHeroSale);

void PopupSuperOffer::describe(Schema<PopupSuperOffer>& schema) {
    schema.Base<OfferPopup>();
    VQ_FIELDS(timer);
    VQ_HANDLERS(OnGo);
}

void PopupSuperOffer::Setup(std::shared_ptr<DialogParams> params) {
    // Charged on setup, so a showing costs 10 whether or not the player goes on to the shop.
    daily::SuperSaleBudget().Add(-kCostOfAShowing);
    timer->Follow([] { return CurrentUser::main()._X2SuperSaleSchedule.GetTimer(); });
    // The call names BaseDialog, so an override of Setup in OfferPopup would be passed over.
    BaseDialog::Setup(params);
}

void PopupSuperOffer::OnGo() {
    OnBack();
    OpenShop(ShopPanel::GEMS);
}

void PopupHeroSale::describe(Schema<PopupHeroSale>& schema) {
    schema.Base<OfferPopup>();
    VQ_FIELDS(timer);
    VQ_HANDLERS(OnBuy);
}

void PopupHeroSale::Setup(std::shared_ptr<DialogParams> params) {
    HeroSaleBudget().Add(-kCostOfAShowing);
    timer->Follow([] { return CurrentUser::main()._SaleHeroSchedule.GetTimerMinutesAndHourAndSecond(); });
    BaseDialog::Setup(params);
}

void PopupHeroSale::OnBuy() {
    CountOffer();
    Accept();
    // Buying empties the budget, whatever the showings have left of it.
    HeroSaleBudget().Set(0);
    ShowHandedOut(HandOut(kHeroOnSale));
}

void PopupCardHeroSale::describe(Schema<PopupCardHeroSale>& schema) {
    schema.Base<OfferPopup>();
    VQ_FIELDS(spritesHero, imgHero, imgIcon);
    VQ_HANDLERS(OnBuy);
}

void PopupCardHeroSale::Setup(std::shared_ptr<DialogParams> params) {
    // Without params of this type the card keeps the pictures, title and id it has; on a new
    // dialog that id is 0.
    if (const auto card = ParamsAs<PopupCardHeroSaleParams>(params)) {
        // Kept for OnBuy, which gets no params and must hand out the hero that was shown.
        id = card->ID;
        const HeroDataRecord& hero = ConfigDataManager::Hero(card->ID);
        // The list is indexed by hero ID, and at() throws for an ID beyond its end, so it needs a
        // picture for each hero offered.
        imgHero->sprite = spritesHero.at(card->ID);
        imgIcon->sprite = hero.getSprite2(true);
        txtTitle->SetText(hero.ShownName());
    }
    BaseDialog::Setup(params);
}

void PopupCardHeroSale::OnBuy() {
    CountOffer();
    Accept();
    // The card was all that this page shows of the hero, so nothing more follows it: a hero owned already becomes
    // its fragments at once.
    const HandedOutHero given = HandOut(id);
    if (given.fragments) given.fragments->PayOff();
}

}  // namespace vq
