/*
 * Runs coroutine sequences and delayed calls on behalf of components. `Start` runs a sequence at
 * once up to its first wait, while `After` just queues its function. The lists own the timers, and
 * a handle merely watches one. A timer ends when it is stopped, when its owner is gone or when the
 * owner raises its epoch; it then stays listed until a sweep. Callbacks may add timers during a
 * loop, so nothing is erased before the loop is over.
 */
#include "platform/sequence/Scheduler.h"

namespace vq {

// Holds either a stack of sequences or a single call, depending on which list it is in.
struct Timer {
    Ref<Component> owner;
    const unsigned* ownerEpoch;  ///< The owner ends all its timers of one kind by counting this up.
    // The owner's count when the timer was made. If that was 4 and the owner counts up to 5, this
    // timer is over, while those made afterwards carry 5 and run.
    unsigned epoch;
    bool stopped = false;
    std::int64_t waitingSince = 0;
    Wait wait;
    std::vector<Sequence> stack;  ///< The started sequence first, the innermost last.
    std::function<void()> call;

    // The order matters: `ownerEpoch` points into the owner, so it may be read only once the owner
    // is known to exist.
    bool IsRunning() const { return !stopped && owner && *ownerEpoch == epoch; }

    // Turns a duration into a due time on the clock of its kind. Half a second begun at 10 is due
    // from 10.49999, so a clock that has added up to 10.499998 is not made to wait another step.
    void Begin(Wait next) {
        const StepClock& clock = Time();
        wait = std::move(next);
        waitingSince = clock.step;
        // The slack keeps rounding from costing a step: half a second is exactly thirty of them.
        constexpr double kSlack = 1e-5;
        wait.amount += (wait.kind == Wait::Kind::RealTime ? clock.realNow : clock.now) - kSlack;
    }

    bool IsDue(const StepClock& clock) const {
        // A wait is never due in the step in which it began, so even zero seconds last until the
        // next step, and a condition is not tested before then.
        if (clock.step == waitingSince || !IsRunning()) return false;
        switch (wait.kind) {
            case Wait::Kind::GameTime: return clock.now >= wait.amount;
            case Wait::Kind::RealTime: return clock.realNow >= wait.amount;
            case Wait::Kind::Condition: return wait.condition();
            // `RunEndOfFrame` resumes these by itself, without asking here.
            case Wait::Kind::EndOfFrame: return false;
        }
        return false;
    }

    /// An exception ends the timer that it came from.
    template <class Function>
    void Attempt(Function function) {
        try {
            function();
        } catch (const std::exception& error) {
            stopped = true;
            LogFault("{}", error.what());
        }
    }
};

void TimerHandle::Stop() const {
    if (const auto held = timer.lock()) held->stopped = true;
}

bool TimerHandle::IsRunning() const {
    const auto held = timer.lock();
    return held && held->IsRunning();
}

TimerHandle Scheduler::Keep(Timers& timers, std::shared_ptr<Timer> timer) {
    TimerHandle handle;
    handle.timer = timers.emplace_back(std::move(timer));
    return handle;
}

TimerHandle Scheduler::Start(Component& owner, Sequence sequence) {
    if (!owner.object().IsActive()) {
        LogDebug("A sequence cannot start on the inactive {}", owner.object().Path());
        return {};
    }
    const auto timer = std::make_shared<Timer>(Timer{owner, &owner.sequenceEpoch, owner.sequenceEpoch});
    timer->stack.push_back(std::move(sequence));
    // Listed before its first run, so sequences that it starts come after it. The handle may
    // already be finished when it is returned.
    TimerHandle handle = Keep(sequences, timer);
    timer->Attempt([&] { Resume(*timer); });
    return handle;
}

// Unlike `Start`, this accepts an inactive owner.
TimerHandle Scheduler::After(Component& owner, float seconds, std::function<void()> function) {
    const auto timer = std::make_shared<Timer>(Timer{owner, &owner.delayEpoch, owner.delayEpoch});
    timer->call = std::move(function);
    timer->Begin(Seconds(seconds));
    return Keep(delayedCalls, timer);
}

// Drives the innermost sequence until it waits or the timer ends. With an outer sequence that
// awaits an inner one, the stack grows to two and the inner starts at once; when it is done, the
// stack shrinks to one and the outer goes on in the same step. Just a real wait hands control
// back.
void Scheduler::Resume(Timer& timer) {
    while (timer.IsRunning()) {
        const Sequence::Handle innermost = timer.stack.back().handle;
        innermost.resume();
        Sequence::promise_type& promise = innermost.promise();
        // An error at any depth leaves through `Attempt`, which stops the whole timer, so an outer
        // sequence cannot catch it from an inner one.
        if (promise.error) std::rethrow_exception(promise.error);
        if (promise.nested) {
            // Cleared as it is taken, or the outer sequence would seem to await it again when it
            // next resumes.
            timer.stack.push_back(std::move(*std::exchange(promise.nested, nullptr)));
        } else if (!innermost.done()) {
            return timer.Begin(std::move(promise.wait));
        } else {
            timer.stack.pop_back();
            // Ends the timer with its outermost sequence, and keeps a stop that was requested
            // while it ran.
            timer.stopped |= timer.stack.empty();
        }
    }
}

void Scheduler::Sweep(Timers& timers) {
    std::erase_if(timers, [](const auto& timer) { return !timer->IsRunning(); });
}

// These loops go by index, since a timer may start others.

void Scheduler::RunDelayedCalls() {
    const StepClock& clock = Time();
    // NOLINTNEXTLINE(modernize-loop-convert): callbacks add to the list meanwhile.
    for (size_t i = 0; i < delayedCalls.size(); ++i) {
        // Refers to the timer and not to its slot in the list, so it stays valid when a callback
        // makes the list grow.
        Timer& timer = *delayedCalls[i];
        if (!timer.IsDue(clock)) continue;
        // Set before the call, so the function runs once even if it throws, and its own handle
        // already reads as finished.
        timer.stopped = true;
        Guarded(timer.call);
    }
    Sweep(delayedCalls);
}

void Scheduler::RunSequences() {
    const StepClock& clock = Time();
    // NOLINTNEXTLINE(modernize-loop-convert): callbacks add to the list meanwhile.
    for (size_t i = 0; i < sequences.size(); ++i) {
        Timer& timer = *sequences[i];
        timer.Attempt([&] {
            // The test is inside `Attempt` as well, since a wait's condition is foreign code that
            // may throw.
            if (timer.IsDue(clock)) Resume(timer);
        });
    }
}

void Scheduler::RunEndOfFrame() {
    // NOLINTNEXTLINE(modernize-loop-convert): callbacks add to the list meanwhile.
    for (size_t i = 0, count = sequences.size(); i < count; ++i) {
        Timer& timer = *sequences[i];
        if (timer.wait.kind == Wait::Kind::EndOfFrame) timer.Attempt([&] { Resume(timer); });
    }
    // Also removes the timers that ended in `RunSequences`, which does not sweep.
    Sweep(sequences);
}

}  // namespace vq
