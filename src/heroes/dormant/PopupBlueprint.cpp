/*
 * Runs a card draw as a chain of clips and handlers. `Show` keeps the closing action and hides the
 * buttons, `OpenCard` draws a hero at random and lays its card face up, and `OnEventReward` brings
 * the buttons in. `CheckUnlockCharacter` then offers an unlock or goes on to `OnClose`, which ends
 * the popup.
 */
#include "heroes/dormant/PopupBlueprint.h"

#include "data/match/GradeArt.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"

namespace vq {

void BlueprintCard::describe(Schema<BlueprintCard>& schema) {
    VQ_FIELDS(objReward, imgRewardRank, imgRewardIcon, imgRewardCardBg, txtRewardValue);
}

void BlueprintCard::Show(const BlueprintItem& item) const {
    const HeroDataRecord& hero = ConfigDataManager::Hero(item.id);
    if (imgRewardIcon) imgRewardIcon->sprite = hero.getSprite2(true);
    if (imgRewardRank) imgRewardRank->sprite = GradeArt::spriteRanks(hero.getRank());
    if (imgRewardCardBg) imgRewardCardBg->sprite = GradeArt::spriteBluprintCardBg(hero.getRank());
    if (txtRewardValue) txtRewardValue->SetText(ToText(item.value));
    objReward->SetActive(true);
}

void BlueprintCard::Show(const BlueprintItem& item, Vec2 position) const {
    // The card is moved before it is switched on, so it does not appear at its old place.
    objReward->SetPosition(position);
    Show(item);
}

VQ_COMPONENT(PopupBlueprint);

void PopupBlueprint::describe(Schema<PopupBlueprint>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(anim, cards, btnVideoAds, btnExit, btnUnlock, rewardCard, unlockCard);
    VQ_HANDLERS(OpenCard, OnEventReward, CheckUnlockCharacter, OnUnlockCharacter, OnVideoAds, OnClose);
}

void PopupBlueprint::Show(Action closed) {
    onClose = std::move(closed);
    SetActive(btnExit, false);
    SetActive(btnVideoAds, false);
    rewardCard.Off();
    anim->Play("Start");
}

void PopupBlueprint::OpenCard(int card) {
    // The exchange sets the flag and returns its old value, so the first tap passes and later ones
    // stop here, even while the clip is playing.
    if (std::exchange(isOpen, true)) return;
    cards.at(card)->SetActive(false);
    // The drawn number is used as a hero's id, so ids must match positions in the table.
    rewardItems.push_back({Random().Range(0, Count(ConfigDataManager::configHeroData().records)), 1});
    rewardCard.Show(rewardItems.back(), cards[card]->Position());
    anim->Play("ShowReward");
}

void PopupBlueprint::OnEventReward() {
    SetActive(btnExit, true);
    SetActive(btnVideoAds, true);
}

void PopupBlueprint::CheckUnlockCharacter() {
    for (const BlueprintItem& item : rewardItems) {
        const int held = DataManager::I().GetFragment(item.id);
        // Heroes already unlocked are passed over. The count is what the player holds in the saved
        // data, without the card just drawn: 10 is enough, 9 is not.
        if (ConfigDataManager::Hero(item.id).getUnlocked() || held < fragToUnlock) continue;
        unlockCharId = item.id;
        unlockCard.Show(item);
        // This must follow `Show`, which writes the drawn value into the same text. With 12 held
        // it reads "12/10".
        if (unlockCard.txtRewardValue) unlockCard.txtRewardValue->SetText(Format("{0}/{1}", held, fragToUnlock));
        return anim->Play("ShowUnlockCharacter");
    }
    OnClose();
}

void PopupBlueprint::OnUnlockCharacter() {
    // Relies on the id stored by `CheckUnlockCharacter`, which has to run first.
    DataManager::I().UnlockNewCharacter(CurrencyType::ADS, 0, ConfigDataManager::Hero(unlockCharId).name, unlockCharId);
    anim->Play("HideUnlockCharacter");
}

void PopupBlueprint::OnVideoAds() {
    LogDebug("The blueprint draw has no video reward");
}

void PopupBlueprint::OnClose() {
    // The action is a member of this component, so it runs before the object is destroyed.
    onClose();
    object().Destroy();
}

}  // namespace vq
