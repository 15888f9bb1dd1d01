#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace vq {

/// Anything that a `Ref` can point at, and so anything that can own a callback or a tween.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

protected:
    /// Empties every reference to this, ahead of the memory being freed.
    void Expire();

private:
    template <class T>
    friend class Ref;
    friend class World;

    /// The live generation of each slot.
    static inline constinit std::uint32_t* generations = nullptr;

    std::uint32_t slot;
    std::uint32_t generation;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

/// A checked reference: reads as empty once its target is gone, and throws when followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer) {
        if (const Referable* referable = pointer) {
            slot = referable->slot;
            generation = referable->generation;
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<Referable, U> && std::is_convertible_v<U*, T*>>>
    Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <class U, class = std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the generation says whether the target is alive.
        return target && Referable::generations[slot] == generation ? target : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

template <class T>
using Refs = std::vector<Ref<T>>;

}  // namespace vq
