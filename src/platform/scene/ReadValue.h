// The types that a described field can have. To add one, give it a `static T FromText(std::string_view)` that throws
// for a bad text, or overload `ReadValue` beside it.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeInfo.h"

namespace vq {

// Defined in Schema.h, which a file must include to read a described record.
template <class T>
const TypeInfo& TypeOf();

void ReadValue(const Node& node, const ReadContext& context, bool& value);
void ReadValue(const Node& node, const ReadContext& context, int& value);
void ReadValue(const Node& node, const ReadContext& context, long& value);
void ReadValue(const Node& node, const ReadContext& context, float& value);
void ReadValue(const Node& node, const ReadContext& context, double& value);
void ReadValue(const Node& node, const ReadContext& context, std::string& value);
/// "3 4", [3, 4], or one number for both.
void ReadValue(const Node& node, const ReadContext& context, Vec2& value);
/// "#rrggbb", "#rrggbbaa" or a name, and after a space an optional opacity.
void ReadValue(const Node& node, const ReadContext& context, Color& value);
/// Keeps the node as it is, for a class that reads it later or in a way of its own.
void ReadValue(const Node& node, const ReadContext& context, Node& value);

namespace detail {

// Fails for a list or a record. The result refers into the node, so it must not outlive it.
const std::string& TextOf(const Node& node);
/// The items of a JSON array, of repeated XML elements, or of a text divided by commas or else by spaces.
std::vector<Node> ItemsOf(const Node& node, bool spacesDivide = true);
Object* ResolveOne(const Node& node, const ReadContext& context);
std::vector<Object*> ResolveAll(const Node& node, const ReadContext& context);

// Turns a resolved object into the kind of reference that the field holds. A null object gives an
// empty reference, but an object without the wanted component fails, so a wrong target is told
// apart from none.
template <class T>
Ref<T> Pick(const Node& node, Object* object) {
    if constexpr (std::is_same_v<T, Object>) {
        return object;
    } else {
        T* component = object ? object->template Find<T>() : nullptr;
        if (object && !component) node.Fail("\"" + object->name + "\" lacks the component that this field needs");
        return component;
    }
}

}  // namespace detail

template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(const Node& node, const ReadContext&, Enum& value) {
    const auto parsed = ParseEnum<Enum>(detail::TextOf(node));
    if (!parsed) node.Fail("\"" + node.text + "\" is not one of this field's names");
    value = *parsed;
}

// Covers the types that parse themselves, such as `Prefab`. What `FromText` throws is reported
// again through the node, and since the assignment comes after the parse, a bad text leaves the
// old value in place.
template <class T>
requires requires {
    T::FromText("");
}
void ReadValue(const Node& node, const ReadContext&, T& value) {
    const std::string& text = detail::TextOf(node);
    try {
        value = T::FromText(text);
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

// Reads a described record inside another one. `Read` guards each child by itself, so one bad
// inner field is logged and the others are still filled, whereas a node that is not a record fails
// as a whole.
template <class Record>
requires requires {
    &Record::describe;
}
void ReadValue(const Node& node, const ReadContext& context, Record& value) {
    TypeOf<Record>().Read(node, context, &value);
}

template <class T>
void ReadValue(const Node& node, const ReadContext& context, Ref<T>& value) {
    value = detail::Pick<T>(node, detail::ResolveOne(node, context));
}

// One text may name many objects, and each becomes an entry. The defaults are cleared first, so
// content replaces them and does not add to them.
template <class T>
void ReadValue(const Node& node, const ReadContext& context, Refs<T>& values) {
    values.clear();
    for (Object* object : detail::ResolveAll(node, context)) values.push_back(detail::Pick<T>(node, object));
}

template <class T>
void ReadValue(const Node& node, const ReadContext& context, std::vector<T>& values) {
    values.clear();
    // A point has spaces of its own, so in a list of `Vec2` only commas divide: "1 2, 3 4" is two
    // points and "1 2" is one. In a list of `int`, "1 2" is two items.
    for (const Node& item : detail::ItemsOf(node, !std::is_same_v<T, Vec2>)) {
        T value{};
        ReadValue(item, context, value);
        values.push_back(std::move(value));
    }
}

// Goes through a vector so that the count is checked before anything is moved. A list of the wrong
// length leaves the array as it was.
template <class T, size_t N>
void ReadValue(const Node& node, const ReadContext& context, std::array<T, N>& values) {
    std::vector<T> list;
    ReadValue(node, context, list);
    if (list.size() != N) node.Fail("expected " + std::to_string(N) + " items");
    std::move(list.begin(), list.end(), values.begin());
}

// `emplace` hands the reader a fresh value, so nothing of an earlier one shows through.
template <class T>
void ReadValue(const Node& node, const ReadContext& context, std::optional<T>& value) {
    ReadValue(node, context, value.emplace());
}

// The key is read from the entry's name by the same overloads, so any readable type can be a key:
// {"1": 5} fills a map from `int` with 1 and 5. Unlike a vector, the map is not cleared, so
// defaults under other keys stay, and a repeated key is read into the same value again.
template <class Key, class T, class Less>
void ReadValue(const Node& node, const ReadContext& context, std::map<Key, T, Less>& values) {
    if (node.kind != Node::Kind::Record) node.Fail("expected named entries");
    for (const Node& entry : node.children) {
        Key key{};
        ReadValue(entry.Piece(entry.name), context, key);
        ReadValue(entry, context, values[key]);
    }
}

// An empty reference still adds a null, so the caller can see which entries are unset. For a
// component, its object is the target. Schema.h tests whether one of these overloads accepts a
// field's type, and leaves the field's `collect` null if none does, so a new type that holds
// references needs its own overload.
template <class T>
void CollectTargets(const Ref<T>& ref, std::vector<Object*>& targets) {
    if constexpr (std::is_same_v<T, Object>) {
        targets.push_back(ref.Get());
    } else {
        targets.push_back(ref ? &ref->object() : nullptr);
    }
}

template <class T>
void CollectTargets(const Refs<T>& refs, std::vector<Object*>& targets) {
    for (const Ref<T>& ref : refs) CollectTargets(ref, targets);
}

template <class T, size_t N>
void CollectTargets(const std::array<Ref<T>, N>& refs, std::vector<Object*>& targets) {
    for (const Ref<T>& ref : refs) CollectTargets(ref, targets);
}

}  // namespace vq
