/*
 * Keeps the tree of objects: their places, active flags and components. Top-level objects hang
 * from the world's root, which Parent() hides, so world geometry and paths stop beneath it. World
 * values are not stored but worked out by walking up the parents at each call. The active flag is
 * stored, and RefreshActive must bring it up to date after a change of parent or of activeSelf.
 */
#include "platform/scene/Object.h"

#include "platform/scene/Component.h"
#include "platform/scene/TypeInfo.h"
#include "platform/scene/World.h"

namespace vq {
namespace {

template <class Predicate>
Object* FindDescendant(const Object& from, const Predicate& matches) {
    for (Object* child : from.Children()) {
        if (matches(*child)) return child;
        if (Object* found = FindDescendant(*child, matches)) return found;
    }
    return nullptr;
}

void GatherComponents(const Object& object, bool activeOnly, std::vector<Component*>& found) {
    // An inactive object has no active descendants, so the whole branch can be skipped.
    if (activeOnly && !object.IsActive()) return;
    for (const auto& component : object.Components()) found.push_back(component.get());
    for (const Object* child : object.Children()) GatherComponents(*child, activeOnly, found);
}

/// A mirrored parent turns its children the other way round.
float Handedness(const Object& parent) {
    const Vec2 scale = parent.WorldScale();
    return Sign(scale.x * scale.y);
}

// A parent scaled to zero cannot be divided out, so the value stays as it was.
float DivideOrKeep(float value, float divisor) {
    return divisor == 0 ? value : value / divisor;
}

}  // namespace

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Object& object = Shared<World>().Create(parent);
    object.name = std::move(name);
    object.RefreshActive();
    return object;
}

Object* Object::FindWithTag(std::string_view tag) {
    return FindDescendant(Shared<World>().Root(),
                          [&](const Object& object) { return object.active && object.tag == tag; });
}

Rect Object::LocalRect() const {
    Vec2 whole = size;
    // With anchors at 0 and 1 across a parent 200 wide, a size of -20 gives a width of 180, and a
    // centred pivot puts the edges at -90 and 90.
    if (anchorMin != anchorMax && parent) whole += parent->LocalRect().Size() * (anchorMax - anchorMin);
    return {-whole * pivot, whole - whole * pivot};
}

Rect Object::WorldRect() const {
    const Rect local = LocalRect();
    const Affine toWorld = WorldMatrix();
    // Once turned or mirrored, any corner can be the outermost, so the box starts as one corner
    // and grows over the other three.
    Rect box{toWorld * local.min, toWorld * local.min};
    for (const Vec2 corner : {local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 point = toWorld * corner;
        box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
        box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
    }
    return box;
}

Vec2 Object::AnchorPoint() const {
    const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    // LocalRect puts the pivot at zero, so an anchor on the parent's pivot is the parent's origin,
    // and its rectangle need not be worked out.
    if (!parent || anchor == parent->pivot) return {};
    const Rect frame = parent->LocalRect();
    return frame.min + frame.Size() * anchor;
}

Vec2 Object::LocalPosition() const {
    return AnchorPoint() + at;
}

void Object::SetLocalPosition(Vec2 local) {
    at = local - AnchorPoint();
}

void Object::SetPosition(Vec2 world) {
    SetLocalPosition(Parent() ? parent->WorldMatrix().Inverse() * world : world);
}

float Object::WorldAngle() const {
    return Parent() ? parent->WorldAngle() + angle * Handedness(*parent) : angle;
}

void Object::SetWorldAngle(float degrees) {
    // The inverse of WorldAngle. Under a mirrored parent at 30 degrees, an angle of 10 reads as 20
    // in the world, and (20 - 30) * -1 leads back to 10.
    angle = Parent() ? (degrees - parent->WorldAngle()) * Handedness(*parent) : degrees;
}

Vec2 Object::WorldScale() const {
    return Parent() ? parent->WorldScale() * scale : scale;
}

Affine Object::WorldMatrix() const {
    return Parent() ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

void Object::SetParent(Object* newParent, bool keepWorldPlace) {
    if (dying || (newParent && newParent->dying)) return;
    // A cycle would make each walk up the parents endless.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put under itself");
    // All of these depend on the parent, so they are taken before it changes.
    const Vec2 position = Position(), worldScale = WorldScale(), wholeSize = LocalRect().Size();
    const float worldAngle = WorldAngle();

    std::erase(parent->children, this);
    parent = newParent ? newParent : &Shared<World>().Root();
    parent->children.push_back(this);

    if (keepWorldPlace) {
        const Vec2 inherited = parent->WorldScale();
        scale = {DivideOrKeep(worldScale.x, inherited.x), DivideOrKeep(worldScale.y, inherited.y)};
        // Stretched anchors span a different length under the new parent. If the whole width was
        // 300 and now comes to 150, size grows by 150 to restore it.
        size += wholeSize - LocalRect().Size();
        SetWorldAngle(worldAngle);
        SetPosition(position);
    }
    RefreshActive();
}

int Object::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts places among the other siblings, since this object has just been taken out.
    // A clamp to their number allows the end, which is where MoveToFront's huge index lands.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
}

void Object::MoveToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Object* Object::FindChild(std::string_view childName) const {
    return FindDescendant(*this, [&](const Object& object) { return object.name == childName; });
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Object::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

// All flags change before any callback runs, so a callback sees the hierarchy as it now is.
void Object::RefreshActive() {
    Refs<Component> affected;
    PropagateActive(affected);
    for (const Ref<Component>& component : affected) {
        // An earlier callback may have destroyed this component, and its reference is then null.
        if (component) component->Refresh();
    }
}

void Object::PropagateActive(Refs<Component>& affected) {
    const bool shouldBeActive = activeSelf && !dying && parent && parent->active;
    // Descendants depend on what is above only through this flag, so if it stays the same, nothing
    // below changes either.
    if (active == shouldBeActive) return;
    active = shouldBeActive;
    for (const auto& component : components) {
        // Sequences end here even for a disabled component, which gets no OnDisable. Delayed calls
        // are left to run.
        if (!active) component->StopAllSequences();
        affected.push_back(component.get());
    }
    for (Object* child : children) child->PropagateActive(affected);
}

void Object::KeepAcrossScenes() {
    // Only the top-level object carries the flag, so the call climbs until Parent() is null.
    if (Parent()) return parent->KeepAcrossScenes();
    persistent = true;
}

void Object::Destroy(float delay) {
    Shared<World>().DestroyLater(*this, delay);
}

void Object::DestroyNow() {
    Shared<World>().DestroyNow(*this);
}

// Runs no callback. Add refreshes the component right after this, while a template first reads its
// fields.
Component& Object::Attach(const TypeInfo& type) {
    Component& component = *components.emplace_back(type.create());
    component.holder = this;
    component.typeInfo = &type;
    return component;
}

Component& Object::Add(const std::type_info& type) {
    Component& component = Attach(ComponentType(type));
    component.Refresh();
    return component;
}

std::vector<Component*> Object::ComponentsInChildren(bool activeOnly) const {
    std::vector<Component*> found;
    GatherComponents(*this, activeOnly, found);
    return found;
}

void Object::SendMessage(std::string_view handler) {
    // A handler may add components or destroy the object, so the size and the flag are looked at
    // again in each round, and an index is used because an iterator would not survive growth.
    for (size_t i = 0; i < components.size() && !dying; ++i) {
        Component* component = components[i].get();
        if (const auto* found = component->Type().FindHandler(handler)) Guarded([&] { found->call(component, {}); });
    }
}

}  // namespace vq
