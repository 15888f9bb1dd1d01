#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"

namespace vq {

class ClipPlayer;

/// The aura of a fighter's grade. Template: ui/kit/RankAura.
class FxHero : public Component {
public:
    static void describe(Schema<FxHero>& schema);

    void OnShow(ERank rank);

private:
    Ref<ClipPlayer> skeleton;
    std::vector<std::string> anim_rank;  ///< A clip for each grade.
};

}  // namespace vq
