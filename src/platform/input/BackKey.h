#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Gives each press of the back key to one listener: of the live ones, the one drawn on top. `Shared<BackKey>()`.
class BackKey {
public:
    /// `action` answers the key while `listener` is live and nothing that listens is drawn above it. An empty action
    /// swallows the key. A listener outside any canvas lies beneath all the others.
    void Listen(Component& listener, Action action);

    /// For `Input`.
    void Press();

private:
    struct Listener {
        Ref<Component> component;
        Action action;
    };

    std::vector<Listener> listeners;
};

}  // namespace vq
