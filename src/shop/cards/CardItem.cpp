#include "shop/cards/CardItem.h"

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

Reward CardItem::RewardOf(ItemType itemType, int id, int value) {
    switch (itemType) {
        case ItemType::COIN: return Reward::Coins(value);
        case ItemType::GEM: return Reward::Gems(value);
        case ItemType::EPIC_KEY: return {CurrencyType::KEY_EPIC, value};
        case ItemType::COMMON_KEY: return {CurrencyType::KEY_COMMON, value};
        case ItemType::STONE: return Reward::Stones(id, value);
        case ItemType::HERO: break;
    }
    return Reward::Fragments(id, value);
}

void CardItem::Awake() {
    skeletonGraphic->onEvent.Subscribe(this, &CardItem::OnAnimationEvent);
}

void CardItem::OnShow(ItemType itemType, int idHero, int addValue, int ticket) {
    GrantIfHidden();
    hiddenTicket = ticket;
    OnShowComplete.Clear();
    object().SetActive(true);

    const Reward content = RewardOf(itemType, idHero, addValue);
    hidden = content;
    isShow = true;
    face->Show(content, ShownGrade(content));
    skeletonGraphic->Play(OpeningClip(content));
}

void CardItem::OnShowHeroProfile2(int IDHero, int AddValue) {
    const Reward bonus = Reward::Fragments(IDHero, AddValue);
    face->txtAddValue->SetText(bonus.Times(2).AmountText());
    ShowProgress(bonus);
    skeletonGraphic->Play("DOUBLE");
    OnShowComplete();
    bonus.Grant(kSource);
}

void CardItem::GrantIfHidden() {
    isShow = false;
    if (const auto content = std::exchange(hidden, std::nullopt)) Pay(*content);
}

void CardItem::Pay(const Reward& content) {
    const int ticket = std::exchange(hiddenTicket, 0);
    if (ticket != 0) return DataManager::I().PayOff(ticket);
    content.Grant(kSource);
}

void CardItem::OnAnimationEvent(const std::string& name) {
    isShow = false;
    if (name != open_card || !hidden) return;
    const Reward content = *std::exchange(hidden, std::nullopt);
    if (IsHero(content)) ShowProgress(content);
    OnShowComplete();
    Pay(content);
}

void CardItem::ShowProgress(const Reward& fragments) {
    // In the tutorial the bar is always full, to lead on to the level-up.
    const bool isLesson = TutorialFlags::isTutorial() && ConfigDataManager::Hero(fragments.id).getUnlocked();
    face->progress->Show(DataManager::I().GetFragment(fragments.id) + fragments.amount,
                         isLesson ? 1 : FragmentBar::FragmentsNeeded(fragments.id));
}

}  // namespace vq
