#pragma once

#include "platform/core/Shared.h"
#include "platform/scene/Component.h"

namespace vq {

/// The base of a component that registers itself when it wakes, instead of being searched for. The first one stays.
template <class T>
class ManualSingletonMono : public Component {
public:
    /// Null while none is registered.
    static T* I() { return Shared<Registered>().instance.Get(); }

    void Awake() override {
        if (!I()) Shared<Registered>().instance = static_cast<T*>(this);
    }

private:
    struct Registered {
        Ref<T> instance;
    };
};

}  // namespace vq
