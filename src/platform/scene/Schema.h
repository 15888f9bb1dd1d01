// How a class declares what content may set on it. Include this in the .cpp file that defines `describe`:
//
//     VQ_COMPONENT(Counter);
//
//     void Counter::describe(Schema<Counter>& schema) {
//         schema.Base<Component>();
//         VQ_FIELDS(label, step);
//         VQ_HANDLERS(OnAdd, OnReset);
//     }
#pragma once

#include <type_traits>

#include "platform/scene/ReadValue.h"

namespace vq {

namespace detail {

template <class Value>
void ReadErased(const Node& node, const ReadContext& context, void* value) {
    ReadValue(node, context, *static_cast<Value*>(value));
}

template <class Value>
constexpr auto Collector() -> void (*)(void*, std::vector<Object*>&) {
    if constexpr (requires(Value & value, std::vector<Object*> & targets) { CollectTargets(value, targets); }) {
        return [](void* value, std::vector<Object*>& targets) { CollectTargets(*static_cast<Value*>(value), targets); };
    } else {
        return nullptr;
    }
}

template <class Result, class Class, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*)(Argument));
template <class Result, class Class, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*)(Argument) const);

template <class Described>
Described* DescribedBy(void (*)(Schema<Described>&));

/// The class name in a `TypeSignature`, without namespaces.
std::string NameOfType(std::string_view signature);

template <class T>
const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}

}  // namespace detail

template <class T>
class Schema {
public:
    using Type = T;

    explicit Schema(TypeInfo& info) : info(info) {}

    /// Takes over the fields and handlers of a base class.
    template <class B>
    void Base() {
        info.base = &TypeOf<B>();
        info.toBase = [](void* record) -> void* { return static_cast<B*>(static_cast<T*>(record)); };
    }

    template <auto Member>
    void Field(std::string_view name) {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        info.fields.push_back({name, &Locate<Member>, &detail::ReadErased<Value>, detail::Collector<Value>()});
    }

    /// A method, of no argument or one, that a template can bind to a button or a clip can fire.
    template <auto Method>
    void Handler(std::string_view name) {
        info.handlers.push_back({name, &Call<Method>, !std::is_invocable_v<decltype(Method), T&>});
    }

private:
    template <auto Member>
    static void* Locate(void* record) {
        return &(static_cast<T*>(record)->*Member);
    }

    template <auto Method>
    static void Call(Component* component, const Node& argument) {
        if constexpr (std::is_invocable_v<decltype(Method), T&>) {
            if (component) (static_cast<T*>(component)->*Method)();
        } else {
            decltype(detail::ArgumentOf(Method)) value{};
            ReadValue(argument, ReadContext{}, value);
            if (component) (static_cast<T*>(component)->*Method)(value);
        }
    }

    TypeInfo& info;
};

namespace detail {

template <class T>
TypeInfo Describe() {
    TypeInfo info;
    info.name = NameOfType(TypeSignature<T>());
    Schema<T> schema(info);
    using Described = std::remove_pointer_t<decltype(DescribedBy(&T::describe))>;
    if constexpr (std::is_same_v<Described, T>) {
        T::describe(schema);
    } else {
        schema.template Base<Described>();  // A thin class inherits its description.
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); };
        }
        // Only the classes that override these are visited each step. A private override fails the test too.
        info.updates = !requires {
            requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        };
        info.lateUpdates = !requires {
            requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        };
    }
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = detail::Describe<T>();
    return info;
}

namespace detail {

template <class T>
bool Register() {
    return RegisterComponent(TypeOf<T>(), typeid(T));
}

}  // namespace detail

}  // namespace vq

/// Makes a component usable in templates and with `Object::Add`. Write it once, in the class's .cpp file.
#define VQ_COMPONENT(Class) \
    [[maybe_unused]] static const bool VQ_JOIN(registered, __COUNTER__) = ::vq::detail::Register<Class>()

/// Inside `describe`: these members can be set by content, under their own names.
#define VQ_FIELDS(...) VQ_EACH(VQ_FIELD, __VA_ARGS__) static_assert(true)

/// Inside `describe`: these methods can be bound by content, under their own names.
#define VQ_HANDLERS(...) VQ_EACH(VQ_HANDLER, __VA_ARGS__) static_assert(true)

#define VQ_FIELD(name) schema.template Field<&std::remove_reference_t<decltype(schema)>::Type::name>(#name);
#define VQ_HANDLER(name) schema.template Handler<&std::remove_reference_t<decltype(schema)>::Type::name>(#name);

// Applies a macro to each of up to 64 arguments.
#define VQ_EACH(macro, ...) VQ_RESCAN3(VQ_EACH_STEP(macro, __VA_ARGS__))
#define VQ_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(VQ_EACH_AGAIN VQ_PARENTHESES(macro, __VA_ARGS__))
#define VQ_EACH_AGAIN() VQ_EACH_STEP
#define VQ_PARENTHESES ()
#define VQ_RESCAN3(...) VQ_RESCAN2(VQ_RESCAN2(VQ_RESCAN2(VQ_RESCAN2(__VA_ARGS__))))
#define VQ_RESCAN2(...) VQ_RESCAN1(VQ_RESCAN1(VQ_RESCAN1(VQ_RESCAN1(__VA_ARGS__))))
#define VQ_RESCAN1(...) VQ_RESCAN0(VQ_RESCAN0(VQ_RESCAN0(VQ_RESCAN0(__VA_ARGS__))))
#define VQ_RESCAN0(...) __VA_ARGS__
#define VQ_JOIN(a, b) VQ_JOIN_EXPANDED(a, b)
#define VQ_JOIN_EXPANDED(a, b) a##b
