#pragma once

#include "platform/scene/Component.h"

namespace vq {

class BaseCharacter;

/// Marks the collider on its object as a fighter's hittable body.
class HitboxArea : public Component {
public:
    void Awake() override;

    Ref<BaseCharacter> parent;  ///< Who takes the hits: the nearest fighter up the hierarchy.
};

}  // namespace vq
