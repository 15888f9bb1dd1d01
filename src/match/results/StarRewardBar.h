#pragma once

#include <memory>

#include "match/results/StarTally.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Prefab.h"

namespace vq {

class DealtCards;
class Image;
class Text;

/// The win popup's bar of stars and the bundle that a full bar gives. The win's step has stored both (`StarTally`),
/// so the bar only plays them: what it counts and opens is never stored here.
class StarRewardBar : public Component {
public:
    static void describe(Schema<StarRewardBar>& schema);

    void ShowStarReward(int stars);
    /// Flies one star in from a canvas point, and draws `stars` as it lands.
    Sequence Collect(Vec2 from, int stars);
    /// Opens a bundle that the win has owed, waits until the player has been through it, and draws the empty bar.
    Sequence OpenBundle(std::shared_ptr<DealtCards> cards);

private:
    Object& Launch(const Prefab& effect, Vec2 from) const;
    void Reveal(Ref<Object> chest, const std::shared_ptr<DealtCards>& cards);

    Ref<Image> imgProgressStarReward;
    Ref<Text> txtProgressStarReward;
    Ref<Object> tfObjReward;  ///< The chest at the bar's end.
    Ref<Object> tfEffects;    ///< Holds what flies; the chest opens at its centre.
    Prefab objFxUpStarReward;
    Prefab objFxClaimStarReward;
    int countStar = 0;  ///< Each star that lands rings higher.
};

}  // namespace vq
