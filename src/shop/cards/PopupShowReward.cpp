/*
 * Runs the chest popup from the burst to the summary. `Setup` holds the dealt cards and plays the
 * burst, `RevealNext` turns a card, and each further tap goes through `OnNextCard`. The last card
 * of a bundle of two or more brings the video offer; taking it adds a copy of one card, and
 * declining it leads to the summary. `cardsDealt` counts the cards turned so far and is also the
 * index of the next.
 */
#include "shop/cards/PopupShowReward.h"

#include "platform/core/Random.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "shell/Params.h"
#include "shell/audio/AudioManager.h"
#include "shell/services/AdsManager.h"
#include "shop/cards/CardItem.h"
#include "shop/cards/CardItem2.h"

namespace vq {
namespace {

constexpr float kHintDelay = 5;
constexpr float kNoThanksDelay = 2;

}  // namespace

VQ_COMPONENT(PopupShowReward);

void PopupShowReward::describe(Schema<PopupShowReward>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(stage, chest, imgChestClosed, imgChestOpen, cardItem, btnNextCard, btnClose, btnVideoAds, imgButtonVideo,
              btnNoThanks, txtNoThanks, txtTapTap, objItemsRemaining, txtItemsRemaining, objAllReward, cardsItem2);
    VQ_HANDLERS(OnChestBurst, RevealNext, OnNextCard, OnVideoAds, OnNoThanks);
}

void PopupShowReward::Setup(std::shared_ptr<DialogParams> params) {
    StopAllSequences();
    cards = ParamsAs<DealtCards>(params);
    // Without cards there is nothing to turn, so the popup hides itself before anything is held.
    if (!cards || cards->Cards().empty()) return object().SetActive(false);

    BaseDialog::Setup(params);
    Hold(cards->Cards());
    cardsDealt = 0;
    // `EndOffer` also marks the offer as used, so the flag has to be reset after it.
    EndOffer();
    isShowVideoAds = isWatching = false;
    SetActive(cardItem, false);
    txtTapTap->SetActive(false);
    objAllReward->SetActive(false);
    ShowRemaining();
    DropChest(cards->chest.value_or(chest));
}

void PopupShowReward::DropChest(const ChestLook& look) {
    imgChestClosed->sprite = look.closed;
    imgChestOpen->sprite = look.open;
    stage->Play("Burst");
}

void PopupShowReward::OnChestBurst() {
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CHEST);
}

void PopupShowReward::Update() {
    btnNextCard->interactable = CanGoOn();
    if (isOffering) imgButtonVideo->grey = !AdsManager::I().IsVideoReady();
}

// False until the first card is out, since `Setup` hides `cardItem`. That card therefore comes
// through the `RevealNext` handler and not through a tap.
bool PopupShowReward::CanGoOn() const {
    return cardItem->IsLive() && !cardItem->isShow && !isOffering;
}

void PopupShowReward::OnNextCard() {
    if (!CanGoOn()) return;
    if (cardsDealt == Count(cards->Cards())) return OpenAllReward();
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
    stage->Play("Deal");
    RevealNext();
    // With three cards, the taps bring `cardsDealt` to 2 and then 3, and the offer follows the
    // third. A single card is dealt without a tap, so the next tap opens the summary with no
    // offer.
    if (cardsDealt < Count(cards->Cards()) || isShowVideoAds) return;
    // Blocks further taps at once, while the buttons wait until the card has shown its content.
    // The subscription must follow `RevealNext`, whose `OnShow` clears the listeners.
    isOffering = true;
    hint.Stop();
    cardItem->OnShowComplete.Subscribe(this, [this] { offer = StartSequence(OfferVideo()); });
}

void PopupShowReward::RevealNext() {
    cardItem->OnShow(cards->Cards()[cardsDealt]);
    ++cardsDealt;
    cardItem->OnShowComplete.Subscribe(this, [] { AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD_FREE); });
    ShowRemaining();
    // Each reveal restarts the wait, so the hint appears after five seconds without a new card.
    hint.Stop();
    hint = StartSequence(HintLater());
}

void PopupShowReward::ShowRemaining() {
    txtItemsRemaining->SetText(ToText(Count(cards->Cards()) - cardsDealt));
}

Sequence PopupShowReward::HintLater() {
    txtTapTap->SetActive(false);
    co_await Seconds(kHintDelay);
    txtTapTap->SetActive(true);
}

Sequence PopupShowReward::OfferVideo() {
    SetActive(btnVideoAds, true);
    co_await Seconds(kNoThanksDelay);
    SetActive(txtNoThanks, true);
}

void PopupShowReward::OnVideoAds() {
    // A second tap while the video is open does nothing.
    if (std::exchange(isWatching, true)) return;
    AdsManager::I().ShowRewardBasedVideo("PopupShowReward", {this, &PopupShowReward::OnVideoClosed});
}

void PopupShowReward::OnVideoClosed(bool isRewarded) {
    if (!std::exchange(isWatching, false)) return;
    // Without the reward the offer stays open, and the way to decline it appears at once.
    if (!isRewarded) return SetActive(txtNoThanks, true);
    // Copied by value, because `DealOneMore` adds to the list that it is picked from.
    const Reward copied = cards->Cards()[Random().Range(0, Count(cards->Cards()))].Content();
    // The bonus is drawn like any other card, which spends the first-card rule, before it becomes the copy. It is
    // owed in the step that the video pays; turning it only pays it off.
    [[maybe_unused]] const CardData spentDraw;
    Hold(cards->DealOneMore(copied));
    // The popup may have been closed during the video; the bonus is then paid without being
    // turned.
    if (!IsLive()) return PayOffHeld();
    // Must come before `OnNextCard`, which refuses while `isOffering` is set. With three cards
    // dealt and a fourth added, that call turns the fourth.
    EndOffer();
    OnNextCard();
}

void PopupShowReward::OnNoThanks() {
    if (isWatching) return;
    EndOffer();
    OnNextCard();
}

void PopupShowReward::EndOffer() {
    offer.Stop();
    isOffering = false;
    isShowVideoAds = true;
    SetActive(btnVideoAds, false);
    SetActive(txtNoThanks, false);
}

void PopupShowReward::OpenAllReward() {
    StopAllSequences();
    txtTapTap->SetActive(false);
    SetActive(cardItem, false);
    for (int i = 0; i < Count(cardsItem2); ++i) {
        // Tiles beyond the number of cards are hidden: four cards fill tiles 0 to 3.
        SetActive(cardsItem2[i], InRange(i, cards->Cards()));
        if (!InRange(i, cards->Cards())) continue;
        const Reward& card = cards->Cards()[i].Content();
        cardsItem2[i]->OnShowItem(card.kind, card.id, card.amount);
    }
    objAllReward->SetActive(true);
    stage->Play("Summary");
}

}  // namespace vq
