#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// A key cap on a control. It goes away for good once the player is seen to use a touch screen.
class KeyHint : public Component {
public:
    void Update() override;
};

}  // namespace vq
