#include "menus/widgets/HeroUIManager.h"

#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"
#include "platform/skeleton/Skeleton.h"

namespace vq {

VQ_COMPONENT(HeroUIManager);

void HeroUIManager::describe(Schema<HeroUIManager>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(skeleton, animHero);
}

void HeroUIManager::OnShow(int hero, bool) {
    object().SetActive(true);
    OnShowRank(hero, ConfigDataManager::Hero(hero).getRank_Upped());
}

void HeroUIManager::OnShowRank(int hero, int rank) {
    skeleton->skin = ConfigDataManager::Hero(hero).getSkin(rank);
    skeleton->animation.clear();
    skeleton->Initialize();
    skeleton->SetAnimation(0, animHero, true);
}

void HeroUIManager::OnShowRankMax(int hero) {
    OnShowRank(hero, ConfigDataManager::Hero(hero).getMaxRank_Upped());
}

void HeroUIManager::OnShowNextRank(int hero) {
    OnShowRank(hero, ConfigDataManager::Hero(hero).getRank_Upped() + 1);
}

}  // namespace vq
