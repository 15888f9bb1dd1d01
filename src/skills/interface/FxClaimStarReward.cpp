/*
 * Plays the clip once and calls back when it ends. It listens to the player only while enabled, so
 * it must be enabled for the callback to come.
 */
#include "skills/interface/FxClaimStarReward.h"

#include "platform/scene/Schema.h"
#include "platform/ui/ClipPlayer.h"

namespace vq {

VQ_COMPONENT(FxClaimStarReward);

void FxClaimStarReward::describe(Schema<FxClaimStarReward>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(skeletonGraphic, clip);
}

void FxClaimStarReward::OnShowAnim(Action onComplete) {
    OnComplete = std::move(onComplete);
    skeletonGraphic->PlayLooped(clip, false);
}

void FxClaimStarReward::OnEnable() {
    skeletonGraphic->onComplete.Subscribe(this, &FxClaimStarReward::OnClipComplete);
}

void FxClaimStarReward::OnDisable() {
    if (skeletonGraphic) skeletonGraphic->onComplete.Unsubscribe(this);
}

void FxClaimStarReward::OnClipComplete(const std::string& finished) {
    // The player reports by clip name, and the end of another clip is ignored.
    if (finished == clip) OnComplete();
}

}  // namespace vq
