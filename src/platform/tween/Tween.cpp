/*
 * Runs timed changes of values. The `Launch` functions put a `State` into a shared list, and the
 * `Tween` they return only refers to it weakly. `RunAll` moves each clock on, calls `Begin` once
 * the delay is over and then `Advance`, which writes the value and completes the tween. Ended
 * tweens leave the list after the pass.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Time.h"

namespace vq {

struct Tween::State {
    using Apply = std::function<void(float)>;

    // Once this is gone the tween no longer counts as running, so it is dropped without writing or
    // completing.
    Ref<const Referable> target;
    const void* property;          ///< Of two tweens on one property, only the later writes.
    // Returns the function that writes; until it has been called, `apply` is empty, which marks a
    // tween that has not begun.
    std::function<Apply()> begin;  ///< Reads the start value.
    float duration;
    Apply apply;
    double time = 0;  ///< Negative during the delay.
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    // Set when another tween took the property over. This one stops writing, but its time runs on
    // and it still completes.
    bool overruled = false;
    bool ended = false;
    Action onComplete;

    bool IsRunning() const { return !ended && target; }
};

namespace {

using State = Tween::State;

// Holds the owning pointers, so a handle expires after its tween is erased.
struct RunningTweens {
    std::vector<std::shared_ptr<State>> all;
};

Tween Launch(const Referable& target, const void* property, float seconds, std::function<State::Apply()> begin) {
    auto state = std::make_shared<State>(State{&target, property, std::move(begin), std::max(seconds, 0.0f)});
    return Tween(Shared<RunningTweens>().all.emplace_back(std::move(state)));
}

// `get` runs when the tween begins, not at launch. At 1 the exact target is set, because
// interpolation could miss it by a rounding error.
template <class Value, class Get, class Set>
Tween Launch(const Referable& target, const void* property, Value to, float seconds, Get get, Set set) {
    return Launch(target, property, seconds, [=]() -> State::Apply {
        return [=, from = get()](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
    });
}

// Keeps the member's address, which also serves as the property's identity, so the member must
// live as long as `target`.
template <class Value>
Tween LaunchOnMember(const Referable& target, Value* member, Value to, float seconds) {
    return Launch(
        target, member, to, seconds, [=] { return *member; }, [=](Value value) { *member = value; });
}

// Looks only at tweens launched before this one. Without a property there is nothing to take over.
void Begin(State& state, std::span<const std::shared_ptr<State>> earlier) {
    state.apply = state.begin();
    if (!state.property) return;
    // One that is still in its delay belongs to a staged motion, and gets its turn.
    for (const auto& other : earlier) other->overruled |= other->apply && other->property == state.property;
}

void Advance(State& state) {
    constexpr double kSlack = 1e-5;
    // The slack absorbs rounding in the summed steps, which could otherwise cost one step more.
    const bool done = state.loops >= 0 && state.time >= double{state.duration} * state.loops - kSlack;
    const double turns = done || state.duration == 0 ? state.loops : state.time / state.duration;
    // At the end the last turn is kept with t at 1, instead of a new turn at 0. For example, 1.2
    // seconds into three loops of 0.5 are 2.4 turns, so turn 2 at 0.4. A Yoyo of two loops ends on
    // an odd turn and so back at its start value.
    const int turn = done ? state.loops - 1 : ToInt(turns);
    const auto t = static_cast<float>(turns - turn);
    if (!state.overruled) state.apply(Evaluate(state.ease, state.loopType == LoopType::Yoyo && turn % 2 ? 1 - t : t));
    if (!done) return;
    // Set before the completion runs, which therefore finds the tween ended, and which isn't
    // repeated if it throws.
    state.ended = true;
    state.onComplete();
}

// Does nothing when the tween is already gone, and returns the handle either way so that calls can
// be chained.
template <class Change>
Tween Edit(const Tween& tween, const std::weak_ptr<State>& state, Change change) {
    if (const auto held = state.lock()) change(*held);
    return tween;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return Edit(*this, state, [&](State& s) { s.ease = ease; });
}
// Sets the clock itself, so a second call replaces the first delay instead of adding to it.
Tween Tween::SetDelay(float seconds) const {
    return Edit(*this, state, [&](State& s) { s.time = -seconds; });
}
Tween Tween::SetRealTime() const {
    return Edit(*this, state, [](State& s) { s.realTime = true; });
}
Tween Tween::OnComplete(Action action) const {
    return Edit(*this, state, [&](State& s) { s.onComplete = action; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit(*this, state, [&](State& s) {
        // Zero loops would count as done at once with a turn of -1, so they become one.
        s.loops = count == 0 ? 1 : count;
        s.loopType = type;
    });
}

// Only marks the state, which makes it possible to call this from a callback while `RunAll` walks
// the list.
void Tween::Kill() const {
    Edit(*this, state, [](State& s) { s.ended = true; });
}

bool Tween::IsRunning() const {
    const auto held = state.lock();
    return held && held->IsRunning();
}

namespace tween {

Tween To(const Referable& target, float& member, float to, float seconds) {
    return LaunchOnMember(target, &member, to, seconds);
}
Tween To(const Referable& target, Vec2& member, Vec2 to, float seconds) {
    return LaunchOnMember(target, &member, to, seconds);
}
Tween To(const Referable& target, Color& member, Color to, float seconds) {
    return LaunchOnMember(target, &member, to, seconds);
}

// Has no property, so several of these on one target run side by side without overruling each
// other.
Tween Value(const Referable& target, float from, float to, float seconds, std::function<void(float)> apply) {
    return Launch(
        target, nullptr, to, seconds, [=] { return from; }, std::move(apply));
}

// Named by `object.at`, like `LocalMove` and `AnchorMove`, so that a later one of the three
// overrules an earlier one although they write in different ways.
Tween Move(Object& object, Vec2 world, float seconds) {
    return Launch(
        object, &object.at, world, seconds, [&object] { return object.Position(); },
        [&object](Vec2 position) { object.SetPosition(position); });
}

Tween LocalMove(Object& object, Vec2 local, float seconds) {
    return Launch(
        object, &object.at, local, seconds, [&object] { return object.LocalPosition(); },
        [&object](Vec2 position) { object.SetLocalPosition(position); });
}

void Kill(const Referable& target) {
    for (const auto& state : Shared<RunningTweens>().all) state->ended |= state->target == &target;
}

void RunAll() {
    auto& all = Shared<RunningTweens>().all;
    const float delta = Time().delta;
    // Up to the old end: a tween started by a completion makes its first move in the next step.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        // Refers to the state and not to its place in the list, which may be reallocated when a
        // callback launches a tween.
        State& state = *all[i];
        if (!state.IsRunning() || (delta == 0 && !state.realTime)) continue;
        // Real-time tweens take the fixed step, since `delta` is 0 while the game is frozen.
        state.time += state.realTime ? kStepSeconds : delta;
        if (state.time < 0) continue;
        Guarded([&] {
            if (!state.apply) Begin(state, std::span(all).first(i));
            Advance(state);
        });
    }
    // Erased only after the loop, as the indices and the span of earlier tweens depend on the
    // order staying as it is.
    std::erase_if(all, [](const auto& state) { return !state->IsRunning(); });
}

}  // namespace tween
}  // namespace vq
