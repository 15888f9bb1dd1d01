#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace vq {

/// A stored function that lapses with its owner: `{this, &Shop::Refresh}` or `{this, [this] { ... }}`.
/// Calling an empty or lapsed one does nothing, and an exception inside is logged as a fault.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function handler) : owner(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            function = [owner, handler](Args... arguments) { (owner->*handler)(arguments...); };
        } else {
            function = std::move(handler);
        }
    }

    explicit operator bool() const { return function && owner; }
    const Referable* Owner() const { return owner.Get(); }

    void operator()(Args... arguments) const {
        if (!*this) return;
        // A copy, since the handler may replace the very callback that it runs from.
        Guarded([&, running = function] { running(arguments...); });
    }

private:
    Ref<const Referable> owner;
    std::function<void(Args...)> function;
};

using Action = Callback<>;

/// Tells handlers apart: a method by its address, a lambda by the place where it is written.
struct HandlerKey {
    const std::type_info* type = nullptr;
    std::array<char, 2 * sizeof(void*)> address{};

    template <class Function>
    static HandlerKey Of(const Function& handler) {
        HandlerKey key{&typeid(Function)};
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
            std::memcpy(key.address.data(), &handler, sizeof handler);
        }
        return key;
    }
    bool operator==(const HandlerKey& other) const { return *type == *other.type && address == other.address; }
};

/// A list of callbacks, raised in order over a snapshot. The same owner and handler subscribe only once.
template <class... Args>
class Event {
public:
    template <class Owner, class Function>
    void Subscribe(Owner* owner, Function handler) {
        Add({HandlerKey::Of(handler), {owner, std::move(handler)}, false});
    }

    /// Subscribes for the next raise only.
    template <class Owner, class Function>
    void SubscribeOnce(Owner* owner, Function handler) {
        Add({HandlerKey::Of(handler), {owner, std::move(handler)}, true});
    }

    /// Replaces every subscription with this one.
    template <class Owner, class Function>
    void Set(Owner* owner, Function handler) {
        Clear();
        Subscribe(owner, std::move(handler));
    }

    template <class Function>
    void Unsubscribe(const Referable* owner, Function handler) {
        const HandlerKey key = HandlerKey::Of(handler);
        std::erase_if(entries, [&](const Entry& entry) { return entry.callback.Owner() == owner && entry.key == key; });
    }

    void Unsubscribe(const Referable* owner) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.callback.Owner() == owner; });
    }

    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }

    void operator()(Args... arguments) {
        if (entries.empty()) return;
        const std::vector<Entry> snapshot = entries;
        std::erase_if(entries, [](const Entry& entry) { return entry.once || !entry.callback; });
        for (const Entry& entry : snapshot) entry.callback(arguments...);
    }

private:
    struct Entry {
        HandlerKey key;
        Callback<Args...> callback;
        bool once;
    };

    void Add(Entry added) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.callback; });
        for (Entry& entry : entries) {
            if (entry.callback.Owner() == added.callback.Owner() && entry.key == added.key) {
                entry = std::move(added);
                return;
            }
        }
        entries.push_back(std::move(added));
    }

    std::vector<Entry> entries;
};

// Compiled once, in Event.cpp.
extern template class Callback<>;
extern template class Callback<bool>;
extern template class Callback<int>;
extern template class Event<>;
extern template class Event<bool>;
extern template class Event<int>;

}  // namespace vq
