/*
 * Parses bound handler calls when a template is read and runs them later. Parse settles the
 * handler at once, but a class with no component above is left for Target to search for at the
 * time of the call. Running a binding and asking what it calls both go through Target, so they
 * agree on the component meant.
 */
#include "platform/scene/Binding.h"

#include "platform/core/Strings.h"
#include "platform/scene/ReadValue.h"

namespace vq {
namespace {

// Begins with the object itself and then climbs. On one object the first match in component order
// wins.
template <class Predicate>
Component* FindAbove(const Object* object, Predicate matches) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (matches(component->Type())) return component.get();
        }
    }
    return nullptr;
}

}  // namespace

// Looks above `from` before it tries active components elsewhere, so the nearest one of a class
// answers. The result is null when there is none, and callers have to skip it.
Component* Binding::Call::Target() const {
    if (target) return target.Get();
    const auto matches = [this](const TypeInfo& candidate) { return candidate.IsA(type->name); };
    if (Component* above = FindAbove(from.Get(), matches)) return above;
    for (Component* component : ActiveComponents()) {
        if (matches(component->Type())) return component;
    }
    return nullptr;
}

void Binding::operator()(std::string_view argument) const {
    for (const Call& call : calls) {
        Component* component = call.Target();
        if (!component) continue;
        Guarded([&] {
            // Piece keeps the place of the binding, so an error in a passed argument points at the
            // template.
            call.handler->call(component, call.argument.text.empty() ? call.argument.Piece(argument) : call.argument);
        });
    }
}

bool Binding::Calls(std::string_view className, std::string_view handler, std::string_view argument) const {
    return std::ranges::any_of(calls, [&](const Call& call) {
        if (call.handler->name != handler || (!argument.empty() && call.argument.text != argument)) return false;
        // IsA lets the name of a base class match too, and a call that has no target now does not
        // count.
        const Component* component = call.Target();
        return component && component->Type().IsA(className);
    });
}

std::vector<std::string> Binding::CallNames() const {
    std::vector<std::string> names;
    for (const Call& call : calls) {
        const std::string argument = call.argument.text.empty() ? "" : "(" + call.argument.text + ")";
        names.push_back(fmt::format("{}.{}{}", call.type->name, call.handler->name, argument));
    }
    return names;
}

Binding::Call Binding::Parse(const Node& node, const ReadContext& context) {
    const std::string_view text = node.text;
    // "MenuView.Open(2)" has the head "MenuView.Open", the owner "MenuView", the name "Open" and
    // the argument "2". Without a dot, npos + 1 wraps to 0 and the name is the whole head.
    const std::string_view head = text.substr(0, text.find('('));
    const size_t dot = head.rfind('.');
    const std::string_view owner = dot == head.npos ? "" : head.substr(0, dot);
    const std::string_view name = head.substr(dot + 1);
    const std::string_view argument = head == text ? "" : text.substr(head.size() + 1, text.size() - head.size() - 2);

    Call call{context.self, {}, nullptr, nullptr, node.Piece(argument)};
    if (owner.empty() || owner.starts_with('#')) {
        const Object* from = owner.empty() ? context.self : detail::ResolveOne(node.Piece(owner), context);
        // No class is named here, so the nearest component that has such a handler settles the
        // type.
        call.target = FindAbove(from, [&](const TypeInfo& type) { return type.FindHandler(name); });
        call.type = call.target ? &call.target->Type() : nullptr;
    } else if (const TypeInfo* type = FindComponentType(owner)) {
        call.target = FindAbove(context.self, [&](const TypeInfo& above) { return above.IsA(owner); });
        call.type = type;
    }
    call.handler = call.type ? call.type->FindHandler(name) : nullptr;
    if (!call.handler) node.Fail(fmt::format("no handler {}", head));
    if (!argument.empty() && !call.handler->takesArgument) node.Fail(fmt::format("{} takes no argument", head));
    // Runs the handler with its argument but no component while the template is being read, so a
    // handler that takes an argument must accept a null component.
    if (!argument.empty()) call.handler->call(nullptr, call.argument);
    return call;
}

void ReadValue(const Node& node, const ReadContext& context, Binding& binding) {
    binding.calls.clear();
    for (const std::string_view call : Split(node.text))
        binding.calls.push_back(Binding::Parse(node.Piece(call), context));
}

}  // namespace vq
