#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Skeleton;

/// Shows one hero, looping one animation. `rank` counts rank-ups, and is clamped. Template: ui/menus/HeroPreview.
class HeroUIManager : public Component {
public:
    static void describe(Schema<HeroUIManager>& schema);

    /// Activates the preview and shows the hero as the player has it.
    void OnShow(int hero, bool = true);
    void OnShowRank(int hero, int rank);
    /// Every rank moves alike, so only the skin's rank counts.
    void OnShowRank(int hero, int /*animationRank*/, int skinRank) { OnShowRank(hero, skinRank); }
    void OnShowRankMax(int hero);
    void OnShowNextRank(int hero);

    Ref<Skeleton> skeleton;
    std::string animHero = "animation";
    float headroom = 0;  ///< A figure that stands taller than this, wings and all, is shrunk to it. 0 for no limit.

private:
    void FitHeadroom();
};

}  // namespace vq
