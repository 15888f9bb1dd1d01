/*
 * Finds what a touch lands on and whether it can be used. At goes through the canvases from the
 * last sorted to the first, and Topmost searches each tree depth-first, later children first and
 * an object after its children. Being interactable plays no part in that search, so a disabled
 * component still takes the point from whatever lies under it.
 */
#include "platform/ui/Touchable.h"

#include "platform/core/Reversed.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

template <class T>
T* FindLive(const Object& object) {
    T* component = object.Find<T>();
    return component && component->IsLive() ? component : nullptr;
}

bool Covers(const Object& object, Vec2 point, float padding) {
    const Affine world = object.WorldMatrix();
    const Rect rect = object.LocalRect();
    const Vec2 margin{padding, padding};
    // The determinant is tested first because a world matrix flattened by zero scale has no
    // inverse. Padding counts in the object's own units: 10 at scale 2 adds 20 on the canvas.
    return world.Determinant() != 0 && Rect{rect.min - margin, rect.max + margin}.Contains(world.Inverse() * point);
}

Touchable* Topmost(const Object& object, Vec2 point) {
    if (const auto* group = FindLive<CanvasGroup>(object); group && !group->blocksTouches) return nullptr;
    // Outside a live mask the children are skipped, but the object itself is still tested below.
    if (!FindLive<RectMask>(object) || Covers(object, point, 0)) {
        for (const Object* child : Reversed(object.Children())) {
            // A nested live canvas is not entered from its parent; At starts a separate search
            // from each canvas it gets.
            if (!child->IsActive() || FindLive<Canvas>(*child)) continue;
            if (Touchable* found = Topmost(*child, point)) return found;
        }
    }
    Touchable* own = FindLive<Touchable>(object);
    return own && own->Contains(point) ? own : nullptr;
}

}  // namespace

VQ_COMPONENT(Blocker);

void Touchable::describe(Schema<Touchable>& schema) {
    VQ_FIELDS(interactable, padding);
}

Touchable* Touchable::At(Vec2 point) {
    const std::vector<Canvas*> canvases = Canvas::Sorted();
    for (const Canvas* canvas : Reversed(canvases)) {
        if (Touchable* found = Topmost(canvas->object(), point)) return found;
    }
    return nullptr;
}

bool Touchable::Contains(Vec2 point) const {
    return Covers(object(), point, padding);
}

Vec2 Touchable::Centre() const {
    return object().WorldMatrix() * object().LocalRect().Centre();
}

bool Touchable::IsUsable() const {
    // The walk starts at the object itself, so a group beside the component counts too.
    for (const Object* above = &object(); above; above = above->Parent()) {
        if (const auto* group = FindLive<CanvasGroup>(*above); group && !group->interactable) return false;
    }
    return interactable && IsLive();
}

}  // namespace vq
