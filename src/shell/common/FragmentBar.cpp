/*
 * Draws a count of fragments against a price as a bar, a text and an arrow. ShowHero looks up both
 * numbers for a hero and passes them to Show, which also takes plain numbers.
 */
#include "shell/common/FragmentBar.h"

#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace vq {

VQ_COMPONENT(FragmentBar);

void FragmentBar::describe(Schema<FragmentBar>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(imgProgress, txtProgress, objArrow, spritesProgress);
}

int FragmentBar::FragmentsNeeded(int hero) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
    return ConfigDataManager::Hero(hero).getUnlocked() ? prices.GetFragmentUpgrade(hero)
                                                       : prices.GetFragmentUnlock(hero).value;
}

void FragmentBar::Show(int have, int need) {
    // At 3 of 4 the fill is 0.75; at 6 of 4 it stops at 1 while the text still reads "6/4". A need
    // of 0 counts as enough, so it is not divided by.
    const bool isEnough = have >= need;
    imgProgress->sprite = spritesProgress[isEnough ? 0 : 1];
    imgProgress->fill = isEnough ? 1 : static_cast<float>(have) / static_cast<float>(need);
    txtProgress->SetText(Format("{0}/{1}", have, need));
    SetActive(objArrow, isEnough);
}

void FragmentBar::ShowHero(int hero, int incoming) {
    Show(DataManager::I().GetFragment(hero) + incoming, FragmentsNeeded(hero));
}

}  // namespace vq
