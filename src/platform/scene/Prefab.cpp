/*
 * Builds live objects from expanded blueprints. Create makes the whole tree with its attributes
 * and bare components, ReadFields then fills the components in, and a final SetActive by the
 * caller settles whether they wake. References in fields are resolved through the instance's
 * table, which has one entry per plan index, so the objects must exist before the fields are read.
 * Each object shares ownership of its instance, which lets Clone build a single part again later.
 */
#include "platform/scene/Prefab.h"

#include "platform/core/Strings.h"
#include "platform/resources/Content.h"
#include "platform/scene/Blueprint.h"
#include "platform/scene/ReadValue.h"
#include "platform/scene/World.h"

namespace vq {
namespace {

struct Span {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
};

/// Words such as "left top" or "fill-x bottom", or two or four fractions of the rectangle.
Span ReadSpan(const Node& node) {
    Span span;
    std::vector<float> numbers;
    for (const std::string_view word : Split(node.text)) {
        if (word == "left" || word == "right") {
            // The comparison gives 0 for left and 1 for right. Axes are set separately, so "fill-x
            // bottom" yields min (0, 0) and max (1, 0).
            span.min.x = span.max.x = word == "right";
        } else if (word == "bottom" || word == "top") {
            span.min.y = span.max.y = word == "top";
        } else if (word == "fill" || word == "fill-x" || word == "fill-y") {
            if (word != "fill-y") span.min.x = 0, span.max.x = 1;
            if (word != "fill-x") span.min.y = 0, span.max.y = 1;
        } else if (word != "center") {
            ReadValue(node.Piece(word), {}, numbers.emplace_back());
        }
    }
    if (numbers.empty()) return span;
    if (numbers.size() != 2 && numbers.size() != 4) node.Fail("expected two or four fractions");
    // Fractions override any words. With two, both corners are the same point: "0.2 0.8" gives
    // (0.2, 0.8) twice. With four, "0 0 1 0.5" gives (0, 0) and (1, 0.5).
    return {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

}  // namespace

/// The objects made from one blueprint, kept so that a clone of a part can still refer to the rest.
struct TemplateInstance : std::enable_shared_from_this<TemplateInstance> {
    const Blueprint* blueprint = nullptr;
    Refs<Object> objects;

    static Object& Build(const Blueprint& blueprint, Object* parent) {
        const auto instance = std::make_shared<TemplateInstance>();
        instance->blueprint = &blueprint;
        instance->objects.resize(blueprint.plans.size());
        return instance->Build(*blueprint.root, parent);
    }

    static Object& Copy(const Object& original, Object* parent) {
        if (!original.origin) throw std::logic_error(original.Path() + " was not made from a template");
        // The copied table still points at the original's objects. Build replaces the entries of
        // the cloned part, so references inside the part lead to the clone and those outside it to
        // the original's surroundings.
        const auto instance = std::make_shared<TemplateInstance>(*original.origin);
        Object& copy = instance->Build(instance->blueprint->plans[original.originIndex], parent);
        // Place, angle, scale and active state follow the original as it is now. Other attributes
        // and the component fields are read from the plan again.
        copy.at = original.at;
        copy.angle = original.angle;
        copy.scale = original.scale;
        copy.SetActive(original.activeSelf);
        return copy;
    }

    /// Everything exists before any field is read, and nothing is awake yet.
    Object& Build(const Plan& plan, Object* parent) {
        Object& root = Create(plan, parent);
        ReadFields(plan);
        return root;
    }

    Object& Create(const Plan& plan, Object* parent) {
        Object& object = Shared<World>().Create(parent);
        object.origin = shared_from_this();
        object.originIndex = plan.index;
        objects[plan.index] = object;
        for (const Node& attribute : plan.attributes.children) Guarded([&] { ReadAttribute(attribute, object); });
        // Added after the attributes, because reading "at" overwrites the place: an "at" of 10 0
        // with a shift of 50 0 ends at 60 0.
        object.at += plan.shift;
        // Attach rather than Add, which would refresh the component before its fields are read.
        for (const Plan::Part& part : plan.parts) object.Attach(*part.type);
        for (const Plan* child : plan.children) Create(*child, &object);
        return object;
    }

    static void ReadAttribute(const Node& node, Object& object) {
        if (node.name == "name") return ReadValue(node, {}, object.name);
        if (node.name == "tag") return ReadValue(node, {}, object.tag);
        if (node.name == "active") return ReadValue(node, {}, object.activeSelf);
        if (node.name == "at") return ReadValue(node, {}, object.at);
        if (node.name == "angle") return ReadValue(node, {}, object.angle);
        if (node.name == "scale") return ReadValue(node, {}, object.scale);
        if (node.name == "size") return ReadValue(node, {}, object.size);
        // What remains is the pivot or an anchor. A pivot is a single point, so it takes only the
        // lower corner of the span.
        const Span span = ReadSpan(node);
        if (node.name == "pivot") {
            object.pivot = span.min;
        } else {
            object.anchorMin = span.min;
            object.anchorMax = span.max;
        }
    }

    void ReadFields(const Plan& plan) const {
        Object& object = *objects[plan.index];
        // Parts and components are paired by position, which holds because Create attaches them in
        // the order of the parts.
        for (size_t i = 0; i < plan.parts.size(); ++i) ReadPart(plan.parts[i], *object.components[i]);
        for (const Plan* child : plan.children) ReadFields(*child);
    }

    void ReadPart(const Plan::Part& part, Component& component) const {
        const ReadContext context{&component.object(), &objects};
        // The cast to void* gives the address of the most derived object, which can differ from
        // that of its Component base.
        void* record = dynamic_cast<void*>(&component);
        const Node* enabled = part.fields.Find("enabled");
        if (!enabled) return part.type->Read(part.fields, context, record);
        // Any text but "false" enables. The object is not active yet, so this sets the flag
        // without a callback. The field is then dropped from a copy, as the plan is shared by
        // later builds.
        component.SetEnabled(enabled->text != "false");
        Node others = part.fields;
        std::erase_if(others.children, [](const Node& field) { return field.name == "enabled"; });
        part.type->Read(others, context, record);
    }
};

std::vector<Object*> ReadContext::Resolve(const Node& reference) const {
    // A dash stands for one null entry, not for an empty list.
    if (reference.text == "-") return {nullptr};
    if (!instance || !reference.text.starts_with('#')) reference.Fail("\"" + reference.text + "\" is not a #reference");
    if (reference.text == "#") return {self};
    std::vector<Object*> objects;
    if (reference.scope) {
        // The scope yields plans, which are the same for every instance; the plan's index picks
        // this instance's own object. One path may name several.
        for (const Plan* plan : reference.scope->Find(reference.text.substr(1)))
            objects.push_back((*instance)[plan->index].Get());
    }
    if (objects.empty()) reference.Fail("no object " + reference.text);
    return objects;
}

Prefab Prefab::FromText(std::string_view text) {
    Prefab prefab{std::string(text)};
    if (prefab && !prefab.Exists()) throw ContentError("no template " + prefab.path);
    return prefab;
}

bool Prefab::Exists() const {
    // Parameters are no part of the file name: "card?size=2" looks for "card.xml". Without a
    // question mark, find returns npos and substr keeps the whole path.
    return Shared<Content>().Find(path.substr(0, path.find('?')) + ".xml");
}

Object& Instantiate(const Prefab& prefab, Object* parent) {
    Object& root = TemplateInstance::Build(Blueprint::Load(prefab.path), parent);
    // Leaves activeSelf as the template set it, but makes the object refresh, which wakes the tree
    // if it is to be active.
    root.SetActive(root.ActiveSelf());
    return root;
}

Object& InstantiateInactive(const Prefab& prefab, Object* parent) {
    Object& root = TemplateInstance::Build(Blueprint::Load(prefab.path), parent);
    // The tree has not been activated so far, so nothing wakes until a later SetActive(true).
    root.SetActive(false);
    return root;
}

Object& Clone(const Object& original, Object* parent) {
    return TemplateInstance::Copy(original, parent);
}

void CheckTemplate(std::string_view path, void (*inspect)(Object&, std::string_view)) {
    Guarded([&] {
        if (Blueprint::IsFragment(path.substr(0, path.find('?')))) return;
        Object& root = InstantiateInactive({std::string(path)});
        if (inspect) inspect(root, path);
        root.DestroyNow();
    });
    // DestroyNow leaves the memory to be freed later, so that is done here without waiting for the
    // end of a step.
    Shared<World>().RunDestruction();
}

}  // namespace vq
