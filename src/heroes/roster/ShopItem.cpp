/*
 * Draws one hero's card from the hero's record. OnShow with an id keeps it in fighterIndex, which
 * the overload without one uses to redraw the same hero. The selected and idle looks are set apart
 * from this, through ShowLook.
 */
#include "heroes/roster/ShopItem.h"

#include "data/match/GameManager.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/HeroDisplay.h"
#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "shell/common/FragmentBar.h"

namespace vq {

VQ_COMPONENT(ShopItem);

void ShopItem::describe(Schema<ShopItem>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(img_fighter, imgBackground, imgRank, elemental, txtName, objLock, objActive, obj_progress, anim, magnetic,
              lockedTint);
    VQ_HANDLERS(Jump);
}

void ShopItem::OnShow(int id) {
    fighterIndex = id;
    const HeroDataRecord& hero = ConfigDataManager::Hero(id);
    const bool isOwned = hero.getUnlocked();
    const ERank grade = hero.getRank();
    txtName->SetText(hero.ShownName());
    obj_progress->ShowHero(id);
    // A hero at its top level has no further progress to show.
    SetActive(obj_progress, hero.getLevel() < hero.MaxLevel);
    SetActive(objLock, !isOwned);
    SetActive(objActive, id == GameManager::I().player());
    // Owned and locked cards are both set in full, so a redraw after an unlock clears the locked
    // look.
    imgBackground->sprite = isOwned ? GameManager::spritesBG1(grade) : GameManager::spritesBG1_Locked(grade);
    imgRank->sprite = GameManager::spriteRanks(grade);
    img_fighter->sprite = hero.getSprite(false);
    img_fighter->color = isOwned ? kWhite : lockedTint;
    ShowElement(elemental, hero);
}

void ShopItem::Jump(int id) {
    if (id != magnetic->Selected()) magnetic->ScrollTo(id);
}

void ShopItem::ShowLook(const char* clip) {
    // Repeated calls leave a running clip alone instead of restarting it; one that has stopped is
    // played again.
    if (anim->Current() != clip || !anim->IsPlaying()) anim->Play(clip);
}

}  // namespace vq
