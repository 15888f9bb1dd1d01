#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Places its object further to the right the wider the screen is.
class MenuIcon : public Component {
public:
    void Start() override;
};

}  // namespace vq
