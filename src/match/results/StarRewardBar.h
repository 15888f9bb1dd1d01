#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Prefab.h"

namespace vq {

class Image;
class Text;

/// The win popup's bar that collects newly earned stars, and pays a bundle whenever it is full.
class StarRewardBar : public Component {
public:
    static constexpr int starRequiteKey = 15;

    static void describe(Schema<StarRewardBar>& schema);

    /// Draws the stored count.
    void ShowStarReward();
    /// Flies one star in from a canvas point, and counts it in the step in which the sequence ends.
    Sequence Collect(Vec2 from);
    /// When the bar is full: opens the bundle, and waits until the player has been through it.
    Sequence PayIfFull();

    void OnEnable() override { ShowStarReward(); }

private:
    Object& Launch(const Prefab& effect, Vec2 from) const;
    void OpenBundle(Ref<Object> chest);

    Ref<Image> imgProgressStarReward;
    Ref<Text> txtProgressStarReward;
    Ref<Object> tfObjReward;  ///< The chest at the bar's end.
    Ref<Object> tfEffects;    ///< Holds what flies; the chest opens at its centre.
    Prefab objFxUpStarReward;
    Prefab objFxClaimStarReward;
    int countStar = 0;  ///< Each star that lands rings higher.
};

}  // namespace vq
