#pragma once

#include <memory>

namespace vq {

namespace detail {
/// Keeps `instance` until the engine shuts down, and empties `slot` then.
void Adopt(void*& slot, std::shared_ptr<void> instance);
/// Destroys everything adopted, the youngest first.
void ReleaseShared();

template <class T>
inline void* sharedSlot = nullptr;
}  // namespace detail

/// Installs the run's one `T`: for services that take arguments or stand behind an interface.
template <class T>
T& Provide(std::shared_ptr<T> instance) {
    detail::Adopt(detail::sharedSlot<T>, std::move(instance));
    return *static_cast<T*>(detail::sharedSlot<T>);
}

/// The run's one `T`, or null while there is none.
template <class T>
T* FindShared() {
    return static_cast<T*>(detail::sharedSlot<T>);
}

[[noreturn]] void ThrowNotProvided(const char* mangledType);

/// The run's one `T`, made on first use and destroyed with the engine. All state that would otherwise be static
/// lives here, so a new engine is a true cold start.
template <class T>
T& Shared() {
    if (T* instance = FindShared<T>()) return *instance;
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide<T>(std::shared_ptr<T>(new T()));
    } else {
        ThrowNotProvided(typeid(T).name());
    }
}

}  // namespace vq
