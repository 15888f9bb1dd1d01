#pragma once

#include "platform/scene/Component.h"

namespace vq {

class FighterMoveController2D;

/// Keeps its object on the floor under a fighter, the smaller the higher the fighter is.
class FighterShadow : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<FighterMoveController2D> mover;
    Vec2 atFeet;
};

}  // namespace vq
