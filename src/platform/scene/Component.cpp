/*
 * Turns changes of a component's own flag and of its object's active state into callbacks: both
 * end in Refresh, which compares the state wanted with the one last reported.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Schema.h"
#include "platform/scene/World.h"
#include "platform/sequence/Scheduler.h"

namespace vq {

void Component::describe(Schema<Component>&) {}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

TimerHandle Component::StartSequence(Sequence sequence) {
    return Shared<Scheduler>().Start(*this, std::move(sequence));
}

TimerHandle Component::After(float seconds, std::function<void()> function) {
    return Shared<Scheduler>().After(*this, seconds, std::move(function));
}

void Component::Refresh() {
    if (holder->active && !awake) {
        awake = true;
        Guarded([this] { Awake(); });
    }
    // Worked out after Awake, so a component that disables itself there gets no OnEnable.
    const bool shouldBeLive = holder->active && enabled;
    if (live == shouldBeLive) return;
    live = shouldBeLive;
    if (live) Shared<World>().Enlist(*this);
    Guarded([this] { live ? OnEnable() : OnDisable(); });
}

std::vector<Component*> ActiveComponents() {
    return Shared<World>().Root().ComponentsInChildren(true);
}

}  // namespace vq
