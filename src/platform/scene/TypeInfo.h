#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/resources/Node.h"

namespace vq {

class Component;
class Object;

/// What a value needs to know about the template instance that it is read for. Empty for assets.
struct ReadContext {
    Object* self = nullptr;
    const Refs<Object>* instance = nullptr;  ///< The template's objects, in the blueprint's order.

    /// The objects that a reference such as "#icon" names. Throws a `ContentError` when it dangles.
    std::vector<Object*> Resolve(const Node& reference) const;
};

/// What a class has declared in its `describe`. The loader, the content check and playtest all read this.
struct TypeInfo {
    struct Field {
        std::string_view name;
        void* (*locate)(void* record);
        void (*read)(const Node& node, const ReadContext& context, void* value);
        void (*collect)(void* value, std::vector<Object*>& targets);  ///< Null unless the field holds references.
    };

    struct Handler {
        std::string_view name;
        /// With a null component it only checks the argument.
        void (*call)(Component* component, const Node& argument);
        bool takesArgument;
    };

    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* record) = nullptr;
    std::vector<Field> fields;
    std::vector<Handler> handlers;

    // For components only.
    std::unique_ptr<Component> (*create)() = nullptr;
    bool updates = false;
    bool lateUpdates = false;

    /// Whether this is the named class or is described as deriving from it.
    bool IsA(std::string_view className) const;
    const Handler* FindHandler(std::string_view handlerName) const;

    /// Fills a record from a node. An unknown or wrong field is logged as a fault and skipped.
    void Read(const Node& node, const ReadContext& context, void* record) const;
    /// The objects that a field of a record refers to, with null for each empty entry. False for no such field.
    bool Collect(void* record, std::string_view fieldName, std::vector<Object*>& targets) const;
};

/// Makes a component type known to templates by its name. Use `VQ_COMPONENT`.
bool RegisterComponent(const TypeInfo& type, const std::type_info& id);
const TypeInfo* FindComponentType(std::string_view name);
/// Throws for a class that was not registered.
const TypeInfo& ComponentType(const std::type_info& id);

}  // namespace vq
