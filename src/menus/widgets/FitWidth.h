#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Shrinks its object on screens that are narrower than it is.
class FitWidth : public Component {
public:
    void OnEnable() override { Update(); }
    void Update() override;
};

}  // namespace vq
