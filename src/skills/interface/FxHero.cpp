/*
 * Loops the clip listed at the grade's number; a grade beyond the end of the list throws from
 * `at`.
 */
#include "skills/interface/FxHero.h"

#include "platform/scene/Schema.h"
#include "platform/ui/ClipPlayer.h"

namespace vq {

VQ_COMPONENT(FxHero);

void FxHero::describe(Schema<FxHero>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(skeleton, anim_rank);
}

void FxHero::OnShow(ERank rank) {
    if (skeleton) skeleton->PlayLooped(anim_rank.at(static_cast<size_t>(rank)), true);
}

}  // namespace vq
