/*
 * Counts a card down and reports the player's clicks and closing to the local advertising service.
 * Show instantiates the card and sets its time, Update runs the countdown, and Refresh derives
 * everything visible from secondsLeft. Whether the countdown had ended at closing decides if the
 * advertisement counts as watched.
 */
#include "platform/services/local/AdCard.h"

#include "platform/input/BackKey.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Schema.h"
#include "platform/services/local/LocalServices.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace vq {

VQ_COMPONENT(AdCard);

void AdCard::describe(Schema<AdCard>& schema) {
    VQ_FIELDS(rewardedSeconds, interstitialSeconds, txtCountdown, imgProgress, whenRewarded, whileCounting, whenDone);
    VQ_HANDLERS(OnPicture, OnClose);
}

void AdCard::Show(AdKind kind) {
    Object& root = Instantiate({"ui/AdCard"});
    root.KeepAcrossScenes();
    AdCard& card = root.Get<AdCard>();
    card.secondsLeft = card.seconds = kind == AdKind::Rewarded ? card.rewardedSeconds : card.interstitialSeconds;
    SetActive(card.whenRewarded, kind == AdKind::Rewarded);
    Shared<BackKey>().Listen(card, {&card, &AdCard::OnClose});
    card.Refresh();
}

void AdCard::Update() {
    secondsLeft = std::max(0.0f, secondsLeft - kStepSeconds);
    Refresh();
}

void AdCard::Refresh() {
    txtCountdown->SetText(ToText(std::ceil(secondsLeft)));
    // Runs from 0 to 1 as time passes: with 2 of 5 seconds left, the fill is 0.6.
    if (imgProgress) imgProgress->fill = InverseLerp(seconds, 0, secondsLeft);
    SetActive(whileCounting, secondsLeft > 0);
    SetActive(whenDone, secondsLeft <= 0);
}

void AdCard::OnPicture() {
    Shared<LocalServices>().advertising.Click();
}

void AdCard::OnClose() {
    // The card's handler and the back key both lead here, and only the first call may report the
    // closing.
    if (std::exchange(closed, true)) return;
    Shared<LocalServices>().advertising.Close(secondsLeft <= 0);
    object().Destroy();
}

}  // namespace vq
