#pragma once

#include "platform/scene/Component.h"

namespace vq {

class CanvasGroup;
class FighterMoveController2D;

/// Keeps its object on the floor under a fighter, the smaller and fainter the higher the fighter is: the shadow, and
/// the ring of the fighter's grade.
class FighterShadow : public Component {
public:
    static void describe(Schema<FighterShadow>& schema);

    void Awake() override;
    void LateUpdate() override;

    float halvingHeight = 90;  ///< The fighter's height over the floor at which this is drawn at half its size.
    float fadingHeight =
        0;  ///< The height at which a canvas group on the object shows it at half its opacity; 0 keeps it.

private:
    Ref<FighterMoveController2D> mover;
    Ref<CanvasGroup> group;
    Vec2 atFeet;
    Vec2 scaleAtFeet;
    float alphaAtFeet = 1;
};

}  // namespace vq
