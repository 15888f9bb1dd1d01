#pragma once

#include "platform/scene/Component.h"

namespace vq {

class ClipPlayer;

/// The win popup's animation of a full star bar.
class FxClaimStarReward : public Component {
public:
    static void describe(Schema<FxClaimStarReward>& schema);

    void OnShowAnim(Action onComplete);
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClipComplete(const std::string& finished);

    Ref<ClipPlayer> skeletonGraphic;
    std::string clip = "Claim";
    Action OnComplete;
};

}  // namespace vq
