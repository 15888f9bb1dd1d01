/*
 * Draws a hero's card for the converter, either as an entry of the list or as a slot that may be
 * empty. Both go through `Draw`, which reads the hero's record and the player's fragment count at
 * the moment of the call, so a card must be drawn again after that count changes.
 */
#include "heroes/converter/FragmentCards.h"

#include "data/match/GradeArt.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "shell/common/FragmentBar.h"

namespace vq {

VQ_COMPONENT(FragmentCard);
VQ_COMPONENT(CardHero);
VQ_COMPONENT(CardConvert);

void FragmentCard::describe(Schema<FragmentCard>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(imgBackground, imgAvatar, txtName, progress, objSelect);
}

void FragmentCard::Draw(int hero) {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    imgBackground->sprite = GradeArt::spriteBluprintCardBg(record.getRank());
    imgAvatar->sprite = record.getSprite2(true);
    txtName->SetText(record.ShownName());
    progress->Show(DataManager::I().GetFragment(hero), kFragmentsGiven);
}

void CardHero::describe(Schema<CardHero>& schema) {
    schema.Base<FragmentCard>();
}

void CardConvert::describe(Schema<CardConvert>& schema) {
    schema.Base<FragmentCard>();
    VQ_FIELDS(letter, sprite_default, whenFilled, clips);
}

ERank CardConvert::Rank() const {
    // An empty slot has no record to look up, so it answers with a fixed grade. The converter can
    // then work out a price before a receiver is chosen.
    return IsFilled() ? ConfigDataManager::Hero(idHero).getRank() : ERank::e;
}

std::string CardConvert::Name() const {
    return IsFilled() ? ConfigDataManager::Hero(idHero).ShownName() : letter;
}

void CardConvert::OnShowData(int hero) {
    idHero = hero;
    OnRefresh();
    // Only putting a hero in plays the clip. `OnRefresh` redraws without it, so a change of items
    // does not replay it.
    clips->Play("Fill");
}

void CardConvert::OnReset() {
    SetActive(whenFilled, false);
    imgBackground->sprite = sprite_default;
    OnSelect(false);
}

void CardConvert::OnRefresh() {
    SetActive(whenFilled, IsFilled());
    imgBackground->sprite = sprite_default;
    if (IsFilled()) Draw(idHero);
}

}  // namespace vq
