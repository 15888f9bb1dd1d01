#pragma once

#include <array>
#include <unordered_map>

#include "platform/scene/Component.h"

namespace vq {

/// Owns every object and runs the components' callbacks. The game goes through `Object`; this is for the engine.
class World {
public:
    World();
    ~World();

    /// The invisible parent of the top-level objects.
    Object& Root() { return *root; }
    int ObjectCount() const { return Count(objects); }

    /// A new object that is not active until its activation is refreshed.
    Object& Create(Object* parent);
    void DestroyLater(Object& object, float delay);
    void DestroyNow(Object& object);
    /// Destroys every object that was not told to stay.
    void UnloadScene();
    /// Moves the children of an inactive holder to the top of the scene, wakes them together, and drops the holder.
    void Unpack(Object& holder);
    void Enlist(Component& component);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();
    void NotifyFocus(bool hasFocus);
    /// Runs the quit callbacks, and then the disable callbacks while every object is still there.
    void Quit();
    /// Frees every object without a callback.
    void Discard();

private:
    struct Doomed {
        Ref<Object> object;
        double due;
    };

    void Run(Refs<Component>& list, bool Component::*listed, void (Component::*callback)());
    void StartOnce(Component& component);
    void Bury(Object& object);
    Refs<Object> TopLevel(bool persistent);

    std::unique_ptr<Object> root;
    std::unordered_map<const Object*, std::unique_ptr<Object>> objects;
    std::vector<Doomed> doomed;
    std::vector<const Object*> buried;
    Refs<Component> unstarted;
    std::array<Refs<Component>, static_cast<size_t>(UpdatePhase::Count)> updating;
    Refs<Component> lateUpdating;
};

}  // namespace vq
