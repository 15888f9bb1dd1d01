/*
 * Starts and ends a run and fixes the order of work within a step. The clock moves first, so that
 * everything later in the step reads the same time. Input and a pending scene load come before the
 * updates, tweens before the late updates, and destruction after all of them.
 */
#include "platform/scene/Engine.h"

#include "platform/input/Input.h"
#include "platform/render/Pictures.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/sequence/Scheduler.h"
#include "platform/skeleton/Portraits.h"
#include "platform/tween/Tween.h"

namespace vq {
namespace {

void AdvanceClock(double elapsed) {
    StepClock& clock = Time();
    ++clock.step;
    clock.elapsed = elapsed;
    clock.delta = kStepSeconds * clock.scale;
    // Added in double rather than by summing the float delta, so rounding does not build up over a
    // long run. At scale 0 this clock stands still while realNow goes on.
    clock.now += double{clock.scale} / kStepsPerSecond;
    clock.realNow += 1.0 / kStepsPerSecond;
}

}  // namespace

Engine::Engine() {
    detail::ReleaseShared();
    // First made, last destroyed: anything may log or ask the time while it shuts down.
    Shared<Log>();
    Time();
    AddPortraitSources(Shared<Pictures>());
}

Engine::~Engine() {
    // Components go before the services that their destructors may still use.
    if (World* world = FindShared<World>()) world->Discard();
    detail::ReleaseShared();
}

void Engine::Step(double elapsed) {
    World& world = Shared<World>();
    Scheduler& scheduler = Shared<Scheduler>();

    AdvanceClock(elapsed);
    onStepBegin();
    Shared<Input>().Deliver();
    Shared<Scenes>().RunPendingLoad();
    world.RunStarts();
    world.RunUpdates();
    scheduler.RunDelayedCalls();
    scheduler.RunSequences();
    tween::RunAll();
    world.RunLateUpdates();
    scheduler.RunEndOfFrame();
    world.RunDestruction();
    onStepEnd();
}

void Engine::SetFocus(bool hasFocus) {
    Shared<World>().NotifyFocus(hasFocus);
}

void Engine::Quit() {
    Shared<World>().Quit();
    onStepEnd();
}

}  // namespace vq
