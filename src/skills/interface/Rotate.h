#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Turns a flat object about its upright axis, like a coin on its edge.
class Rotate : public Component {
public:
    void Start() override { width = object().scale.x; }
    void Update() override;

private:
    float angle = 0;
    float width = 1;
};

}  // namespace vq
