/*
 * Dresses a skeleton in the skin of a hero's rank and loops one animation on it. The other show
 * methods only choose a rank and end in OnShowRank, which restarts the skeleton and then fits its
 * height.
 */
#include "menus/widgets/HeroUIManager.h"

#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Wardrobe.h"

namespace vq {

VQ_COMPONENT(HeroUIManager);

void HeroUIManager::describe(Schema<HeroUIManager>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(skeleton, animHero, headroom);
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
    // Comes last, because it measures the figure that the new skin and animation show.
    if (headroom > 0) FitHeadroom();
}

void HeroUIManager::FitHeadroom() {
    const std::optional<Figure> figure = skeleton->Shown();
    if (!figure) return;
    // With a headroom of 300, a figure 400 high is scaled by 0.75, while one of 200 gives 300 /
    // 300 and keeps its size.
    const float scale = headroom / std::max(headroom, skeleton->Pieces()->Bounds(*figure).max.y);
    skeleton->object().scale = {scale, scale};
}

void HeroUIManager::OnShowRankMax(int hero) {
    OnShowRank(hero, ConfigDataManager::Hero(hero).getMaxRank_Upped());
}

void HeroUIManager::OnShowNextRank(int hero) {
    OnShowRank(hero, ConfigDataManager::Hero(hero).getRank_Upped() + 1);
}

}  // namespace vq
