/*
 * Shows the banner for one side: FxSkill switches its object on and passes the side to
 * HighLightSkill, which picks the matching clip and background.
 */
#include "skills/interface/FxSkill.h"

#include "platform/scene/Schema.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"

namespace vq {

VQ_COMPONENT(HighLightSkill);
VQ_COMPONENT(FxSkill);

void HighLightSkill::describe(Schema<HighLightSkill>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(skeletonAnimation, anim, anim_boss, imgBG, sprites_bg);
}

void HighLightSkill::OnShowFx(bool isPlayer) {
    // The clip runs once, and nothing here hides the banner afterwards.
    skeletonAnimation->PlayLooped(isPlayer ? anim : anim_boss, false);
    LogDebug("isplayer: {0}", isPlayer);
    imgBG->sprite = sprites_bg[isPlayer ? 0 : 1];
}

void FxSkill::describe(Schema<FxSkill>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(hlSkill);
}

void FxSkill::OnShow(bool isPlayer) {
    object().SetActive(true);
    hlSkill->OnShowFx(isPlayer);
}

}  // namespace vq
