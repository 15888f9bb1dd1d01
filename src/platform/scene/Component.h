#pragma once

#include "platform/core/Event.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/sequence/Sequence.h"

namespace vq {

template <class T>
class Schema;
struct TypeInfo;

/// The order of `Update` calls in a step. Within a phase, components run in the order they were first enabled.
enum class UpdatePhase { Early, Human, Computer, Movers, Skeletons, Detectors, Skills, General, Count };

/// A behaviour on an object. docs/architecture.md tells when each callback runs.
class Component : public Referable {
public:
    static void describe(Schema<Component>& schema);

    Object& object() const { return *holder; }
    const TypeInfo& Type() const { return *typeInfo; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object.
    bool IsLive() const { return live; }

    /// Runs a sequence at once up to its first wait. It ends when the object is deactivated, and does not start on
    /// an inactive one.
    TimerHandle StartSequence(Sequence sequence);
    void StopAllSequences() { ++sequenceEpoch; }

    /// Calls a function after so many game seconds, in the next step at the soonest, even if the object is inactive.
    TimerHandle After(float seconds, std::function<void()> function);
    void CancelDelayedCalls() { ++delayEpoch; }

    /// Once, when the object first becomes active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}
    /// A pool has handed the object out, and has activated it.
    virtual void OnSpawned() {}
    /// A pool is taking the object back, and is about to deactivate it.
    virtual void OnDespawned() {}
    virtual UpdatePhase Phase() const { return UpdatePhase::General; }

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    /// Runs the callbacks that the current state of the object calls for.
    void Refresh();

    Object* holder = nullptr;
    const TypeInfo* typeInfo = nullptr;
    unsigned sequenceEpoch = 0;
    unsigned delayEpoch = 0;
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool live = false;
    bool listedForUpdate = false;
    bool listedForLateUpdate = false;
};

/// The components of all active objects, in hierarchy order.
std::vector<Component*> ActiveComponents();

/// The first component of a class on an active object, or null. It searches the whole scene.
template <class T>
T* FindActive() {
    for (Component* component : ActiveComponents()) {
        if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
}

}  // namespace vq
