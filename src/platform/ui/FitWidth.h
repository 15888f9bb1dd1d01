#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Scales its object down on a screen that is narrower than the object's `size`.
class FitWidth : public Component {
public:
    void OnEnable() override { Update(); }
    void Update() override;
};

}  // namespace vq
