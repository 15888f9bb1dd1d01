/*
 * Handles a single card from the deal to its opening. Deal stores the prize and paints the card,
 * and OnTap opens it directly or after a rewarded video. Open owes the prize and shows it, then
 * OnOpened marks the card and tells the owner through `onOpened`.
 */
#include "shop/lucky/LuckyCardItem.h"

#include "data/match/GameManager.h"
#include "heroes/cards/PopupShowCardHeroParams.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/FragmentBar.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"
#include "shop/cards/PrizeFace.h"
#include "shop/rewards/RewardDialogParams.h"

namespace vq {

VQ_COMPONENT(LuckyCardItem);

namespace lucky {
namespace {

constexpr const char* kSource = "LuckyCard";

}  // namespace

void CardItem::describe(Schema<CardItem>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(face, btnCard, btnFree, btnVideoAds, objBest, objLock, objTick);
    VQ_HANDLERS(OnTap);
}

void CardItem::Deal(const Reward& dealt) {
    prize = dealt;
    face->Show(prize);
    SetActive(face->progress, false);
    objBest->SetActive(prize.kind == CurrencyType::FRAGMENT);
    // Setting the state it already has brings the buttons and marks in line with it; a new card
    // starts out free.
    SetState(state);
}

void CardItem::SetState(STATE next) {
    state = next;
    btnCard->interactable = state == STATE::FREE || state == STATE::LOCKED_VIDEO;
    SetActive(btnFree, state == STATE::FREE);
    SetActive(btnVideoAds, state == STATE::LOCKED_VIDEO);
    // An opened card gets the shade and the tick, one left behind at the close only the shade.
    objLock->SetActive(state == STATE::UNLOCKED || state == STATE::UNLOCKED_2);
    objTick->SetActive(state == STATE::UNLOCKED);
}

void CardItem::OnTap() {
    if (state == STATE::FREE) return Open();
    if (state != STATE::LOCKED_VIDEO) return;
    const auto onClosed = [this](bool isRewarded) {
        // Without a reward the state stays as it was, so the card can be tapped again for another
        // video.
        if (isRewarded) Open();
    };
    AdsManager::I().ShowRewardBasedVideo("Lucky_Card", {this, onClosed}, GameManager::I().Fight().progress);
}

void CardItem::Open() {
    // Owed in the step of the pick, or of the video that pays for it: the dialogs only show the prize.
    if (prize.kind == CurrencyType::FRAGMENT) {
        // Reported as the reveal has always reported the fragments that it shows.
        const auto params = std::make_shared<PopupShowCardHeroParams>(prize.Owe(kCardSource));
        BaseDialog* reveal = DialogManager::Show(DialogIndex::PopupShowCardHero, params);
        // With no dialog to wait for, the card counts as opened at once; its prize is already
        // owed.
        if (!reveal) return OnOpened();
        // Earlier listeners are dropped, so closing the reveal leads only to OnOpened.
        reveal->onClose.Clear();
        reveal->onClose.SubscribeOnce(this, &CardItem::OnOpened);
        return;
    }
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD_FREE);
    ShowReward(prize, kSource, false);
    OnOpened();
}

void CardItem::OnOpened() {
    // The state must change before the event: the popup's listener turns cards that are still free
    // into video cards, and would lock this one too.
    SetState(STATE::UNLOCKED);
    onOpened();
}

}  // namespace lucky
}  // namespace vq
