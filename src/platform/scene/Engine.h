#pragma once

#include "platform/core/Event.h"
#include "platform/core/Time.h"

namespace vq {

/// One run of the game, from a cold start. There is one at a time; everything `Shared` dies with it.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Runs no callback: without `Quit` before it, this is a kill.
    ~Engine();

    /// One step of 1/60 s. `elapsed` is the wall-clock time since the last, which only `Time().elapsed` sees.
    void Step(double elapsed = 1.0 / kStepsPerSecond);
    void SetFocus(bool hasFocus);
    /// The quit and disable callbacks, and then `onStepEnd` once more.
    void Quit();

    /// First in a step, before touches and keys are delivered: where outside services report.
    Event<> onStepBegin;
    /// Last in a step: where the preferences are committed.
    Event<> onStepEnd;
};

}  // namespace vq
