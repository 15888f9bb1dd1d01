#pragma once

#include "platform/core/Shared.h"

namespace vq {

/// What another screen asks of the fortune wheel before it opens.
class WheelSelection {
public:
    /// The hero to feature, or -1.
    static int& IdFromShop() { return Shared<State>().hero; }

private:
    struct State {
        int hero = -1;
    };
};

}  // namespace vq
