#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeInfo.h"

namespace vq {

/// Handlers that a template has bound to something: `onClick="OnSelect(2) MenuView.OnTutComplete #chest.Open"`.
/// A bare name is a handler of the nearest component above; a class name also finds an active component elsewhere.
class Binding {
public:
    /// Calls the handlers in order. `argument` goes to those that take one and were given none.
    void operator()(std::string_view argument = {}) const;

    /// Whether one of the calls is `className.handler`, with this argument if one is given.
    bool Calls(std::string_view className, std::string_view handler, std::string_view argument = {}) const;
    /// Each call as "Class.Handler" or "Class.Handler(argument)", for messages.
    std::vector<std::string> CallNames() const;
    bool Empty() const { return calls.empty(); }

    friend void ReadValue(const Node& node, const ReadContext& context, Binding& binding);

private:
    struct Call {
        Ref<Object> from;
        Ref<Component> target;  ///< Empty when it is found by class at the time of the call.
        const TypeInfo* type;
        const TypeInfo::Handler* handler;
        Node argument;

        Component* Target() const;
    };

    static Call Parse(const Node& node, const ReadContext& context);

    std::vector<Call> calls;
};

}  // namespace vq
