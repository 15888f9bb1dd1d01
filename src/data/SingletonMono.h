#pragma once

#include <string>

#include "platform/core/Shared.h"
#include "platform/scene/Component.h"

namespace vq {

namespace detail {
/// A new object named "[@Class]".
Object& CreateSingletonHolder(const std::type_info& type);
}  // namespace detail

/// The base of a component that there is one of. It does not by itself outlive its scene.
template <class T>
class SingletonMono : public Component {
public:
    /// The one on an active object, or else a new one on an object of its own.
    static T& I() {
        if (T* found = Find()) return *found;
        T& made = detail::CreateSingletonHolder(typeid(T)).template Add<T>();
        Shared<Known>().instance = &made;
        return made;
    }

    /// The same, but null when there is none.
    static T* Find() {
        Ref<T>& instance = Shared<Known>().instance;
        if (!instance) instance = FindActive<T>();
        return instance.Get();
    }

private:
    struct Known {
        Ref<T> instance;
    };
};

}  // namespace vq
