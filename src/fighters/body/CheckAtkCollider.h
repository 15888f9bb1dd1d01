#pragma once

#include "platform/physics/Collider.h"

namespace vq {

class BaseCharacter;

/// The attack detector. While an animation keeps its object active it looks for the opponent's body, and deals one
/// hit at most.
class CheckAtkCollider : public Component {
public:
    static void describe(Schema<CheckAtkCollider>& schema);

    void Awake() override;
    void Update() override;
    UpdatePhase Phase() const override { return UpdatePhase::Detectors; }

private:
    Ref<BaseCharacter> parent;
    Ref<BoxCollider> collider;
    LayerMask opMask;
};

}  // namespace vq
