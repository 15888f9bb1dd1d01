/*
 * Puts single offers before the player. Each Setup fills the reward cards, and those of the
 * chapter, supply and ad-removal packs also take one showing off a daily counter. Buying one of
 * these packs hides the popup through Accept and then calls the matching purchase function. The
 * ticket popup uses no such counter here, and shows its reward itself after closing.
 */
#include "shop/offers/OfferPopups.h"

#include "data/player/DailyCounters.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/RewardCard.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/offers/OfferParams.h"
#include "shop/rewards/BuyPackDialogParams.h"
#include "shop/rewards/RewardDialogParams.h"
#include "shop/store/Purchases.h"

namespace vq {
namespace {

constexpr const char* kChapterSource = "PopupPackChap1";
constexpr const char* kSupplySource = "PopupPackMoney";
constexpr const char* kRemoveAdsSource = "PopupRemoveAds";
constexpr Reward kTicketPack{CurrencyType::TICKET_SPIN, 5};

void HideWith(MenuSoundIndex sound) {
    AudioManager::I().PlaySound(sound);
    DialogManager::Hide();
}

}  // namespace

VQ_COMPONENT(OfferPopup);
VQ_COMPONENT(PopupPackChap1);
VQ_COMPONENT(PopupPackMoney);
VQ_COMPONENT(PopupRemoveAds);
VQ_COMPONENT(PopupTicketSpin);

void OfferPopup::describe(Schema<OfferPopup>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(btnBuy, txtTitle, contents);
    VQ_HANDLERS(OnBack);
}

void OfferPopup::Accept() {
    HideWith(MenuSoundIndex::CHOOSE);
}

void PopupPackChap1::describe(Schema<PopupPackChap1>& schema) {
    schema.Base<OfferPopup>();
    VQ_FIELDS(objChapters);
    VQ_HANDLERS(OnBuy);
}

// The chapter is read first, because the counter, title, picture and contents below all depend on
// it.
void PopupPackChap1::Setup(std::shared_ptr<DialogParams> params) {
    if (const auto pack = ParamsAs<PopupPackChapterParams>(params)) chapter = pack->chapter;
    daily::ChapterOffers(chapter).Add(-1);
    // Chapters are numbered from 0 in the code and from 1 in the title, so chapter 0 is announced
    // as 1.
    txtTitle->SetText(ToUpper(Localize("Pack.Chapter", chapter + 1)));
    ShowOnly(objChapters, chapter);
    RewardCard::ShowAll(contents, BuyPackDialogParams::OnGetPackKey(kChapterSource, chapter).listData);
    BaseDialog::Setup(params);
}

void PopupPackChap1::OnBuy() {
    // Set to zero, not lowered by one: after a purchase no showings of this chapter's offer remain
    // on the counter.
    daily::ChapterOffers(chapter).Set(0);
    Accept();
    // `chapter` is read after the popup was hidden, so the object must outlive its hiding.
    TakeChapterPack(chapter, kChapterSource);
}

// Replaces the plain Close of the base class, so that the back sound is played.
void PopupPackChap1::OnBack() {
    HideWith(MenuSoundIndex::BACK);
}

void PopupPackMoney::describe(Schema<PopupPackMoney>& schema) {
    schema.Base<OfferPopup>();
    VQ_HANDLERS(OnBuyPackRemoveAds);
}

void PopupPackMoney::Setup(std::shared_ptr<DialogParams> params) {
    daily::MoneyOffers().Add(-1);
    txtTitle->SetText(SupplyPackTitle());
    // The number of supply packs already taken selects the contents, so the offer moves on with
    // each one.
    RewardCard::ShowAll(contents, BuyPackDialogParams::OnGetPackGem(kSupplySource, SupplyPacksTaken()).listData);
    BaseDialog::Setup(params);
}

void PopupPackMoney::OnBuyPackRemoveAds() {
    // Hidden first, which clears the way for the dialogs of the purchase.
    Accept();
    TakeSupplyPack(kSupplySource);
}

void PopupRemoveAds::describe(Schema<PopupRemoveAds>& schema) {
    schema.Base<OfferPopup>();
    VQ_HANDLERS(OnBuyPackRemoveAds);
}

void PopupRemoveAds::Setup(std::shared_ptr<DialogParams> params) {
    // Counted when the popup is set up, whether or not the player then buys.
    daily::RemoveAdsOffers().Add(-1);
    RewardCard::ShowAll(contents, BuyPackDialogParams::OnGetPackRemoveAds(kRemoveAdsSource).listData);
    BaseDialog::Setup(params);
}

void PopupRemoveAds::OnBuyPackRemoveAds() {
    Accept();
    TakeRemoveAdsPack(kRemoveAdsSource);
}

void PopupTicketSpin::describe(Schema<PopupTicketSpin>& schema) {
    schema.Base<OfferPopup>();
    VQ_HANDLERS(OnBuy);
}

void PopupTicketSpin::Setup(std::shared_ptr<DialogParams> params) {
    // The same constant is shown here and handed out in OnBuy, so the card and the reward can't
    // drift apart.
    RewardCard::ShowAll(contents, {kTicketPack});
    BaseDialog::Setup(params);
}

void PopupTicketSpin::OnBuy() {
    CountOffer();
    // Closes before the reward is shown, so the reward doesn't open over the offer.
    Close();
    ShowReward(kTicketPack, "PopupTicketSpin", false);
}

void PopupTicketSpin::OnBack() {
    HideWith(MenuSoundIndex::BACK);
}

}  // namespace vq
