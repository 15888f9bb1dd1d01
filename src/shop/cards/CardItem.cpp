/*
 * Plays the turning of a large card and pays it off at the clip's `open_card` event. `OnShow`
 * keeps the goods in `hidden` and starts the clip; `OnAnimationEvent` takes them out, fills the
 * fragment bar, tells the listeners and pays. A bonus for a hero card is added later without
 * another turn.
 */
#include "shop/cards/CardItem.h"

#include "data/Saturating.h"
#include "data/match/LessonFlags.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "platform/ui/ClipPlayer.h"
#include "shell/common/FragmentBar.h"
#include "shop/cards/PrizeFace.h"

namespace vq {
namespace {

bool IsHero(const Reward& content) {
    return content.kind == CurrencyType::FRAGMENT;
}

ERank ShownGrade(const Reward& content) {
    return IsHero(content) && TutorialFlags::isTutorial() ? ERank::D : content.Grade();
}

const char* OpeningClip(const Reward& content) {
    if (!IsHero(content)) return "OPEN_COIN";
    return ShownGrade(content) >= ERank::A ? "OPEN_SL" : "OPEN";
}

}  // namespace

VQ_COMPONENT(CardItem);

void CardItem::describe(Schema<CardItem>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(skeletonGraphic, face, open_card);
}

void CardItem::Awake() {
    skeletonGraphic->onEvent.Subscribe(this, &CardItem::OnAnimationEvent);
}

void CardItem::OnShow(const Owed& card) {
    // Drops the previous card's listeners, so whoever wants to hear of this reveal subscribes
    // after calling `OnShow`.
    OnShowComplete.Clear();
    object().SetActive(true);

    const Reward& content = card.Content();
    hidden = card;
    shown = content;
    isShow = true;
    face->Show(content, ShownGrade(content));
    skeletonGraphic->Play(OpeningClip(content));
}

void CardItem::OnShowHeroProfile2(const Owed& bonus) {
    shown.amount = SaturatingAdd(shown.amount, bonus.Content().amount);
    face->txtAddValue->SetText(shown.AmountText());
    // The card's own fragments are in the player's count by now, so the bar adds just the bonus,
    // while the text shows the sum.
    ShowProgress(bonus.Content());
    skeletonGraphic->Play("DOUBLE");
    OnShowComplete();
    bonus.PayOff();
}

void CardItem::OnAnimationEvent(const std::string& name) {
    isShow = false;
    if (name != open_card || !hidden) return;
    // Emptied before anything is called, so that a repeated event finds nothing to pay a second
    // time.
    const Owed card = *std::exchange(hidden, std::nullopt);
    // Must come before `PayOff`, as the bar adds the card to the stored count: with 10 held and 3
    // on the card it shows 13, but after paying it would show 16.
    if (IsHero(card.Content())) ShowProgress(card.Content());
    OnShowComplete();
    card.PayOff();
}

void CardItem::ShowProgress(const Reward& fragments) {
    // In the tutorial the bar is always full, to lead on to the level-up.
    const bool isLesson = TutorialFlags::isTutorial() && ConfigDataManager::Hero(fragments.id).getUnlocked();
    face->progress->Show(DataManager::I().GetFragment(fragments.id) + fragments.amount,
                         isLesson ? 1 : FragmentBar::FragmentsNeeded(fragments.id));
}

}  // namespace vq
