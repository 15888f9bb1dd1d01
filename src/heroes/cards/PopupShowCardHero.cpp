/*
 * Turns over a card of hero fragments and may double it for a watched video. Setup takes the card,
 * WalkIn starts the turn, and ItemComplete opens the way out once the card has finished. OnX2
 * locks the dialog again until OnVideoClosed brings the result. SetClosable guards these
 * stretches, and OnBack does nothing while it is off.
 */
#include "heroes/cards/PopupShowCardHero.h"

#include "heroes/cards/PopupShowCardHeroParams.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "shell/Params.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"
#include "shop/cards/CardItem.h"

namespace vq {

namespace {

constexpr const char* kVideoPlacement = "PopupShowCardHero";
constexpr float kHintDelay = 1;

}  // namespace

VQ_COMPONENT(PopupShowCardHero);

void PopupShowCardHero::describe(Schema<PopupShowCardHero>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(cardItem, btnClose, btnVideoX2, objTaptap);
    VQ_HANDLERS(OnBack, OnX2);
}

void PopupShowCardHero::Setup(std::shared_ptr<DialogParams> params) {
    if (auto card = ParamsAs<PopupShowCardHeroParams>(params)) _params = std::move(card);
    // With no card to turn, nothing would ever let the player out.
    if (_params) {
        Hold(_params->fragments);
    } else {
        DialogManager::Hide(this);
    }
    // Lets the next WalkIn play the card from the start.
    hasBegun = false;
}

void PopupShowCardHero::WalkIn() {
    BaseDialog::WalkIn();
    // A dialog that walks in again without a new Setup keeps its card as it is, instead of turning
    // it a second time.
    if (std::exchange(hasBegun, true)) return;
    SetClosable(false);
    SetActive(objTaptap, false);
    SetActive(btnVideoX2, false);
    btnVideoX2->interactable = true;
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
    cardItem->OnShow(_params->fragments);
    cardItem->OnShowComplete.SubscribeOnce(this, &PopupShowCardHero::ItemComplete);
}

void PopupShowCardHero::WalkOut() {
    BaseDialog::WalkOut();
    StopAllSequences();
    // A card that finishes after the dialog has left must not start the hint or unlock anything.
    cardItem->OnShowComplete.Unsubscribe(this);
}

void PopupShowCardHero::ItemComplete() {
    SetClosable(true);
    SetActive(btnVideoX2, _params->isX2);
    StartSequence(WaitTaptap());
}

Sequence PopupShowCardHero::WaitTaptap() {
    co_await Seconds(kHintDelay);
    // The player may have started the video during the delay; the hint would then invite a tap
    // that OnBack ignores.
    if (isReadyClose) SetActive(objTaptap, true);
}

void PopupShowCardHero::OnX2() {
    PlayClick();
    btnVideoX2->interactable = false;
    SetClosable(false);
    SetActive(objTaptap, false);
    AdsManager::I().ShowRewardBasedVideo(kVideoPlacement, {this, &PopupShowCardHero::OnVideoClosed});
}

void PopupShowCardHero::OnVideoClosed(bool isRewarded) {
    if (isRewarded) {
        // Owed in the step that the video pays, as much again as the card; the card shows it and pays it off.
        const Owed bonus = _params->fragments.Content().Owe(kCardSource);
        Hold(bonus);
        cardItem->OnShowHeroProfile2(bonus);
    }
    // After a reward the button stays off, so the card is doubled once; a video closed without one
    // can be tried again.
    btnVideoX2->interactable = !isRewarded;
    SetClosable(true);
    SetActive(objTaptap, true);
}

void PopupShowCardHero::OnBack() {
    if (!isReadyClose) return;
    DialogManager::Hide(this);
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
}

void PopupShowCardHero::SetClosable(bool value) {
    // The flag, the device's back key and the button change together, so that no way out stays
    // open while another is shut.
    isReadyClose = value;
    isSkipDevice = !value;
    btnClose->interactable = value;
}

}  // namespace vq
