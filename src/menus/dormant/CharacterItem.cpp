/*
 * Fills a hero's tile from the hero table: name, portrait, rank and card art, with grey art and a
 * lock for a hero not yet owned. ShowData can be called again on the same tile whenever ownership
 * changes, since it sets each of these afresh.
 */
#include "menus/dormant/CharacterItem.h"

#include "data/match/GradeArt.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/common/Reward.h"

namespace vq {

VQ_COMPONENT(CharacterItem);

void CharacterItem::describe(Schema<CharacterItem>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(btnSelect, img_fighter, imgBackground, imgRank, objLock, objActive);
}

void CharacterItem::ShowData(int idHero) {
    const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
    fighterIndex = idHero;
    _name = hero.ShownName();
    imgRank->sprite = GradeArt::spriteRanks(hero.getRank());
    imgBackground->sprite = InGrade("ui/card", hero.getRank());
    img_fighter->sprite = hero.getSprite2(false);
    // One flag greys both pictures and, below, shows the lock, so the three can't disagree.
    img_fighter->grey = imgBackground->grey = !hero.getUnlocked();
    SetActive(objLock, !hero.getUnlocked());
}

}  // namespace vq
