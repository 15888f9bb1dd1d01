/*
 * Deals the drawn prizes to the cards in random order and follows the picks. Draw may run ahead of
 * the showing; Deal uses what is waiting and draws for itself only when there is nothing. Each
 * opened card reports to OnOpenCard, which puts the remaining ones behind videos, and OnClose
 * starts the sequence that hides the popup.
 */
#include "shop/lucky/PopupLuckyCard.h"

#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "shell/audio/AudioManager.h"
#include "shop/lucky/LuckyCardItem.h"

namespace vq {
namespace {

using enum LuckyCardItem::STATE;

constexpr float kRegretSeconds = 1.5f;
constexpr float kLeaveSeconds = 0.1f;

}  // namespace

VQ_COMPONENT(PopupLuckyCard);

void PopupLuckyCard::describe(Schema<PopupLuckyCard>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(cardItems, objHint, txtNote, btnClose, skeletonGraphic, animOpen);
    VQ_HANDLERS(OpenChest, OnClose);
}

std::vector<Reward> PopupLuckyCard::DrawPrizes() {
    const GameManager& game = GameManager::I();
    // The final boss raises the gems from 20 to 30, the stones from 2 to 3 and the fragments from
    // 5 to 10.
    const bool isFinal = game.isFinalBoss(CampaignSelection::LevelSelected());
    return {Reward::Gems(isFinal ? 30 : 20), Reward::Stones(game.RandomStoneCommon(), isFinal ? 3 : 2),
            Reward::Fragments(game.RandomHero(), isFinal ? 10 : 5)};
}

void PopupLuckyCard::Draw() {
    prizes = DrawPrizes();
}

void PopupLuckyCard::OnEnable() {
    Deal();
}

void PopupLuckyCard::Deal() {
    if (prizes.empty()) Draw();
    for (const Ref<LuckyCardItem>& card : cardItems) {
        const int drawn = Random().Range(0, Count(prizes));
        card->Deal(prizes.at(drawn));
        card->onOpened.Subscribe(this, &PopupLuckyCard::OnOpenCard);
        // A dealt prize leaves the list, so it can't land on two cards. Three cards empty a list
        // of three, and the next deal then draws afresh. There must be no more cards than prizes.
        prizes.erase(prizes.begin() + drawn);
    }
}

void PopupLuckyCard::OpenChest() {
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CHEST);
    skeletonGraphic->Play(animOpen);
}

void PopupLuckyCard::OnOpenCard() {
    objHint->SetActive(false);
    bool isDone = true;
    for (const Ref<LuckyCardItem>& card : cardItems) {
        // Only the first pick finds free cards here; after it, the others cost a video.
        if (card->State() == FREE) card->SetState(LOCKED_VIDEO);
        isDone &= card->State() == UNLOCKED;
    }
    if (isDone) txtNote->SetKey("Lucky.Done");
}

void PopupLuckyCard::OnClose() {
    StartSequence(Leave());
}

Sequence PopupLuckyCard::Leave() {
    bool hasLeftAny = false;
    for (const Ref<LuckyCardItem>& card : cardItems) {
        if (card->State() == UNLOCKED) continue;
        card->SetState(UNLOCKED_2);
        hasLeftAny = true;
    }
    // Hidden before the wait, so that a second tap can't start the sequence again.
    SetActive(btnClose, false);
    // Leaves 1.5 seconds to see what was passed up, or 0.1 when every card was opened.
    co_await Seconds(hasLeftAny ? kRegretSeconds : kLeaveSeconds);
    object().SetActive(false);
}

}  // namespace vq
