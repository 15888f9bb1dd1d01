/*
 * Answers questions about described classes: which field or handler has a name, and which
 * component type belongs to a class name or a C++ type. Lookups in a class go on to its bases. The
 * registry is filled by `VQ_COMPONENT` during static initialization.
 */
#include "platform/scene/TypeInfo.h"

#include <map>
#include <stdexcept>
#include <typeindex>

#include "platform/core/Log.h"

namespace vq {
namespace {

// The names are views into the registered `TypeInfo`, which therefore has to outlive the
// registry's use. The static inside `TypeOf` sees to that.
struct Registry {
    std::map<std::string_view, const TypeInfo*> byName;
    std::map<std::type_index, const TypeInfo*> byId;
};

// A local static exists from its first use, so registration works whichever .cpp file is
// initialized first.
Registry& ComponentTypes() {
    static Registry types;
    return types;
}

struct LocatedField {
    const TypeInfo::Field* field = nullptr;
    void* value = nullptr;
};

// The class's own fields come first, so they hide a base's field of the same name. `toBase`
// adjusts the pointer at each level, because a base part may lie at another address than the whole
// record.
LocatedField Locate(const TypeInfo& type, void* record, std::string_view name) {
    for (const TypeInfo::Field& field : type.fields) {
        if (field.name == name) return {&field, field.locate(record)};
    }
    return type.base ? Locate(*type.base, type.toBase(record), name) : LocatedField{};
}

}  // namespace

bool TypeInfo::IsA(std::string_view className) const {
    return name == className || (base && base->IsA(className));
}

const TypeInfo::Handler* TypeInfo::FindHandler(std::string_view handlerName) const {
    for (const Handler& handler : handlers) {
        if (handler.name == handlerName) return &handler;
    }
    return base ? base->FindHandler(handlerName) : nullptr;
}

void TypeInfo::Read(const Node& node, const ReadContext& context, void* record) const {
    if (node.kind != Node::Kind::Record) node.Fail("expected the fields of a " + name);
    for (const Node& child : node.children) {
        // Guarded one by one, so a bad child does not stop those after it. Fields that the node
        // does not mention keep their values.
        Guarded([&] {
            const auto [field, value] = Locate(*this, record, child.name);
            if (!field) child.Fail(name + " has no such field");
            field->read(child, context, value);
        });
    }
}

// A field that holds no references still gives true and adds no target.
bool TypeInfo::Collect(void* record, std::string_view fieldName, std::vector<Object*>& targets) const {
    const auto [field, value] = Locate(*this, record, fieldName);
    if (field && field->collect) field->collect(value, targets);
    return field;
}

bool RegisterComponent(const TypeInfo& type, const std::type_info& id) {
    ComponentTypes().byId.emplace(id, &type);
    // The first type to take a name keeps it, and a later one gets false.
    return ComponentTypes().byName.emplace(type.name, &type).second;
}

const TypeInfo* FindComponentType(std::string_view name) {
    const auto found = ComponentTypes().byName.find(name);
    return found == ComponentTypes().byName.end() ? nullptr : found->second;
}

const TypeInfo& ComponentType(const std::type_info& id) {
    const auto found = ComponentTypes().byId.find(id);
    if (found == ComponentTypes().byId.end()) throw std::logic_error(std::string("no VQ_COMPONENT for ") + id.name());
    return *found->second;
}

}  // namespace vq
