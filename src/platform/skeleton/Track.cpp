/*
 * Advances one animation, reports its events and moves on to what is queued, within a single step
 * if time is left over. Listeners run in the middle of this and may replace or clear the
 * animation, so `Start` and `Clear` raise `changes`, and the code compares that count after a
 * notice before it goes on. Replaced animations wait in `fading`, frozen at the time they had
 * reached, for `Sample` to blend from.
 */
#include "platform/skeleton/Track.h"

namespace vq {
namespace {

/// Sums of steps fall a hair short in `float`; without this an event at 0.1 s could come on the seventh step.
constexpr float kSlack = 1e-4f;
constexpr int kMostFading = 3;

Pose Blend(Pose from, const Pose& to, float age) {
    // A finished somersault must not unwind.
    from.roll = to.roll + std::remainder(from.roll - to.roll, 360.0f);
    const float left = 1 - Clamp01(age / Track::kBlendSeconds);
    // Quick at first, then easing out: halfway through the blend the new pose already weighs 0.75.
    return Mix(from, to, 1 - left * left);
}

}  // namespace

void Track::Set(const Animation& animation, bool loop) {
    queue.clear();
    Start({&animation, loop});
}

void Track::Add(const Animation& animation, bool loop) {
    if (!Current()) return Set(animation, loop);
    queue.push_back({&animation, loop});
}

void Track::Clear() {
    playing = {};
    fading.clear();
    queue.clear();
    finished = false;
    ++changes;
}

void Track::Start(Entry entry) {
    if (Count(fading) == kMostFading) fading.erase(fading.begin());
    if (Current()) fading.push_back(playing);
    playing = entry;
    nextEvent = 0;
    finished = false;
    ++changes;
    notices->onStart(*entry.animation);
}

void Track::Advance(float seconds) {
    if (!Current()) return;
    playing.age += seconds;
    if (playing.age >= kBlendSeconds) fading.clear();

    while (true) {
        if (!finished) {
            const float left = Current()->Duration() - playing.time;
            playing.time += std::min(seconds, left);
            // With 0.02 s left and a step of 0.05 s, the animation stops at its end and 0.03 s
            // carries over to the next round.
            if (!FireEvents() || seconds + kSlack < left || !Complete()) return;
            seconds = std::max(0.0f, seconds - left);
        }
        if (!queue.empty()) {
            Entry next = queue.front();
            queue.erase(queue.begin());
            // The step was added to the previous animation's age, so the new one gets its share
            // here. Its time follows in the next round of the loop.
            next.age = seconds;
            const int expected = changes + 1;
            Start(next);
            if (changes != expected) return;
        } else if (playing.loop) {
            playing.time = 0;
            nextEvent = 0;
        } else {
            return;
        }
    }
}

bool Track::FireEvents() {
    const Animation& animation = *Current();
    const int before = changes;
    while (changes == before && InRange(nextEvent, animation.events)) {
        const Animation::Marker& event = animation.events[nextEvent];
        if (event.time > playing.time + kSlack) break;
        // This precedes the notice, because a listener may start another animation, which resets
        // the index to 0.
        ++nextEvent;
        notices->onEvent(animation, event.name);
    }
    return changes == before;
}

bool Track::Complete() {
    const int before = changes;
    // Set before the notice, so that it cannot overwrite what a listener's new animation has set.
    finished = !playing.loop;
    notices->onComplete(*Current());
    return changes == before;
}

Pose Track::Sample() const {
    const auto poseOf = [](const Entry& entry) { return entry.animation->Sample(entry.time); };
    if (fading.empty()) return poseOf(playing);
    Pose pose = poseOf(fading.front());
    for (int i = 1; i < Count(fading); ++i) pose = Blend(pose, poseOf(fading[i]), fading[i].age);
    return Blend(pose, poseOf(playing), playing.age);
}

}  // namespace vq
