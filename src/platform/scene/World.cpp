/*
 * Keeps the object tree under a hidden root and runs the components' callbacks. `objects` owns the
 * memory, while parents and children are plain pointers. `DestroyNow` takes an object out of the
 * tree, but its memory stays until `RunDestruction` or `Discard`, so a callback can destroy the
 * very object it runs on. Components enter through `Enlist`, are started once and are then called
 * from the update lists. Callbacks may change all of this meanwhile, so the loops use snapshots or
 * indices and check each reference.
 */
#include "platform/scene/World.h"

#include "platform/scene/TypeInfo.h"

namespace vq {
namespace {

// References turn empty when their component is destroyed, so a loop can skip what an earlier
// callback removed.
Refs<Component> Snapshot(const std::vector<Component*>& components) {
    return {components.begin(), components.end()};
}

void Deactivate(const Refs<Object>& objects) {
    for (const Ref<Object>& object : objects) SetActive(object, false);
}

}  // namespace

World::World() : root(new Object) {
    root->active = true;
}

World::~World() = default;

Object& World::Create(Object* parent) {
    std::unique_ptr<Object> created(new Object);
    Object& object = *created;
    object.parent = parent ? parent : root.get();
    object.parent->children.push_back(&object);
    objects.emplace(&object, std::move(created));
    // Under a parent that is already gone, the newcomer goes with it.
    if (object.parent->dying) DestroyLater(object, 0);
    return object;
}

void World::DestroyLater(Object& object, float delay) {
    doomed.push_back({object, Time().now + delay});
}

// Marks the object first, so that a nested call returns at once. Then it is deactivated, the
// subtree gets `OnDestroy` while it is still linked, and only after that is it unlinked and
// buried.
void World::DestroyNow(Object& object) {
    if (object.dying) return;
    object.dying = true;
    object.RefreshActive();
    for (const Ref<Component>& component : Snapshot(object.ComponentsInChildren(false))) {
        // A component that never woke gets no `OnDestroy`. The flag is cleared before the call, so
        // a child that another callback destroys meanwhile is not told twice.
        if (component && std::exchange(component->awake, false)) Guarded([&] { component->OnDestroy(); });
    }
    // The parent is null here if a callback destroyed an ancestor, which has buried this object
    // too. `Bury` then has nothing left to do.
    if (object.parent) std::erase(object.parent->children, &object);
    Bury(object);
}

// Empties all references to the subtree and queues its objects for freeing, without callbacks. A
// null parent marks an object that is already buried, so none is queued twice.
void World::Bury(Object& object) {
    if (!object.parent) return;
    for (Object* child : std::exchange(object.children, {})) Bury(*child);
    for (const auto& component : object.components) component->Expire();
    object.Expire();
    object.dying = true;
    object.parent = nullptr;
    buried.push_back(&object);
}

Refs<Object> World::TopLevel(bool persistent) {
    Refs<Object> found;
    for (Object* object : root->children) {
        if (object->persistent == persistent) found.push_back(object);
    }
    return found;
}

void World::UnloadScene() {
    // Everything is disabled before anything is gone, since disable callbacks reach across the scene.
    Deactivate(TopLevel(false));
    // Listed afresh, since the disable callbacks may have created or destroyed objects.
    for (const Ref<Object>& object : TopLevel(false)) {
        if (object) DestroyNow(*object);
    }
}

// Every child reaches its final place, and the holder is gone, before the first component is
// refreshed. A wake callback therefore finds the whole scene. Emptying the holder's child list
// first keeps the children from being destroyed with it.
void World::Unpack(Object& holder) {
    Refs<Component> affected;
    for (Object* object : std::exchange(holder.children, {})) {
        object->parent = root.get();
        root->children.push_back(object);
        object->PropagateActive(affected);
    }
    DestroyNow(holder);
    for (const Ref<Component>& component : affected) {
        if (component) component->Refresh();
    }
}

// The listed flags keep a component that is disabled and enabled again within a step from being
// called twice. `unstarted` needs no such flag, since `StartOnce` ignores a repeated entry.
void World::Enlist(Component& component) {
    if (!component.started) unstarted.push_back(component);
    if (component.Type().updates && !std::exchange(component.listedForUpdate, true)) {
        updating[static_cast<size_t>(component.Phase())].push_back(component);
    }
    if (component.Type().lateUpdates && !std::exchange(component.listedForLateUpdate, true)) {
        lateUpdating.push_back(component);
    }
}

// The flag is set before the call, so a `Start` that throws is not repeated. A component that is
// not live stays unstarted.
void World::StartOnce(Component& component) {
    if (component.live && !std::exchange(component.started, true)) Guarded([&] { component.Start(); });
}

void World::RunStarts() {
    // NOLINTNEXTLINE(modernize-loop-convert): callbacks add to the list meanwhile.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        if (Component* component = unstarted[i].Get()) StartOnce(*component);
    }
    unstarted.clear();
}

void World::Run(Refs<Component>& list, bool Component::*listed, void (Component::*callback)()) {
    bool anyLeft = false;
    // By index and up to the old end: a callback may enable more components, which wait for the next step.
    for (size_t i = 0, count = list.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = list[i].Get();
        // Catches a component that was enlisted after `RunStarts`, so its `Start` still precedes
        // its first update.
        if (component && !component->started) StartOnce(*component);
        if (component && component->live) {
            Guarded([&] { (component->*callback)(); });
        } else {
            anyLeft = true;
        }
    }
    if (anyLeft)
        std::erase_if(list, [&](const Ref<Component>& entry) { return !entry || !((*entry).*listed = entry->live); });
}

void World::RunUpdates() {
    for (Refs<Component>& phase : updating) Run(phase, &Component::listedForUpdate, &Component::Update);
}

void World::RunLateUpdates() {
    Run(lateUpdating, &Component::listedForLateUpdate, &Component::LateUpdate);
}

void World::RunDestruction() {
    // NOLINTNEXTLINE(modernize-loop-convert): callbacks add to the list meanwhile.
    for (size_t i = 0; i < doomed.size(); ++i) {
        // An object doomed without delay by one of these callbacks is already due, and goes in the
        // same run.
        if (doomed[i].object && doomed[i].due <= Time().now) DestroyNow(*doomed[i].object);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
    // Memory is freed after all the callbacks above, which may still hold plain pointers to buried
    // objects.
    for (const Object* object : std::exchange(buried, {})) objects.erase(object);
}

void World::NotifyFocus(bool hasFocus) {
    for (const Ref<Component>& component : Snapshot(ActiveComponents())) {
        if (component) Guarded([&] { component->OnFocus(hasFocus); });
    }
}

// Burying comes first so that references held elsewhere turn empty. `buried` is cleared because
// its pointers would dangle once `objects` is.
void World::Discard() {
    for (Object* object : std::exchange(root->children, {})) Bury(*object);
    buried.clear();
    objects.clear();
}

void World::Quit() {
    for (const Ref<Component>& component : Snapshot(ActiveComponents())) {
        if (component) Guarded([&] { component->OnQuit(); });
    }
    // Objects of the scene are disabled before the persistent ones, which can thus still serve
    // their callbacks.
    Deactivate(TopLevel(false));
    Deactivate(TopLevel(true));
}

}  // namespace vq
