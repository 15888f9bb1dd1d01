/*
 * Draws one hero's tile and passes a click on it to the owner. The owner sets fighterIndex before
 * it calls OnShow, which looks the hero up by it.
 */
#include "match/prefight/SelectHeroItem.h"

#include "data/match/GameManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"

namespace vq {

VQ_COMPONENT(SelectHeroItem);

void SelectHeroItem::describe(Schema<SelectHeroItem>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(img_fighter, imgBackground, imgRank, objSelected);
    VQ_HANDLERS(OnClick);
}

void SelectHeroItem::OnShow(Callback<SelectHeroItem&> whenClicked) {
    const HeroDataRecord& hero = ConfigDataManager::Hero(fighterIndex);
    onClick = std::move(whenClicked);
    unlock = hero.getUnlocked();
    imgBackground->sprite = GameManager::spritesBG1(hero.getRank());
    imgRank->sprite = GameManager::spriteRanks(hero.getRank());
    img_fighter->sprite = hero.getSprite(false);
    object().SetActive(unlock);
}

void SelectHeroItem::OnClick() {
    // The flag is false until OnShow has run, so the callback is never called before it has been
    // set. The tile passes itself, which lets the owner read fighterIndex.
    if (unlock) onClick(*this);
}

}  // namespace vq
