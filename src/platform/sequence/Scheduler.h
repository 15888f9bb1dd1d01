#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vq {

/// Runs the sequences and the delayed calls. The game starts them through `Component`.
class Scheduler {
public:
    TimerHandle Start(Component& owner, Sequence sequence);
    TimerHandle After(Component& owner, float seconds, std::function<void()> function);

    void RunDelayedCalls();
    void RunSequences();
    void RunEndOfFrame();

private:
    using Timers = std::vector<std::shared_ptr<Timer>>;

    static TimerHandle Keep(Timers& timers, std::shared_ptr<Timer> timer);
    static void Resume(Timer& timer);
    static void Sweep(Timers& timers);

    Timers sequences;
    Timers delayedCalls;
};

}  // namespace vq
