#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Keeps its object across scene loads, and at most one object of each name.
class GlobalData : public Component {
public:
    void Awake() override;
};

}  // namespace vq
