/*
 * Queues what is reported between steps and works it off in order when `Deliver` runs. Each finger
 * that is down has an entry with its holder, the control that gets its drags and its release. A
 * drag that goes far enough can pass the finger from that control to the scroll view around it.
 * Holders are kept as `Ref`s and tested, because a control may vanish while it is touched.
 */
#include "platform/input/Input.h"

#include "platform/input/BackKey.h"
#include "platform/ui/Touchable.h"

namespace vq {
namespace {

// In canvas units. A shorter movement leaves the finger with the control it touched, so an
// unsteady tap still clicks.
constexpr float kDragThreshold = 12;

/// The scroll view that `touched` is or lies in.
Touchable* DragTaker(const Touchable* touched) {
    // The climb starts at the touched control itself, so the nearest usable taker wins.
    for (const Object* above = touched ? &touched->object() : nullptr; above; above = above->Parent()) {
        if (auto* touchable = above->Find<Touchable>(); touchable && touchable->TakesDrags() && touchable->IsUsable())
            return touchable;
    }
    return nullptr;
}

}  // namespace

void Input::Press(long finger, Vec2 point, bool isRealTouch) {
    // Set at once, not on delivery, and never cleared here.
    realTouchSeen |= isRealTouch;
    queue.push_back({Queued::Kind::Press, finger, point});
}

void Input::Move(long finger, Vec2 point) {
    queue.push_back({Queued::Kind::Move, finger, point});
}

void Input::Release(long finger, Vec2 point) {
    queue.push_back({Queued::Kind::Release, finger, point});
}

void Input::Wheel(Vec2 point, float notches) {
    queue.push_back({Queued::Kind::Wheel, 0, point, notches});
}

void Input::SetKey(std::string name, bool isDown) {
    queue.push_back({isDown ? Queued::Kind::KeyDown : Queued::Kind::KeyUp, 0, {}, 0, std::move(name)});
}

void Input::CancelAll() {
    queue.push_back({Queued::Kind::Cancel});
}

void Input::Deliver() {
    anyPressed = false;
    pressedKeys.clear();
    // The queue is swapped for an empty one first, so an event that a handler adds waits for the
    // next step and does not disturb this loop.
    for (const Queued& event : std::exchange(queue, {})) Guarded([&] { Handle(event); });
}

void Input::Handle(const Queued& event) {
    switch (event.kind) {
        case Queued::Kind::Press: return OnPress(event.finger, event.point);
        case Queued::Kind::Move: return OnMove(event.finger, event.point);
        case Queued::Kind::Release: return OnRelease(event.finger, event.point, false);
        case Queued::Kind::Wheel:
            if (Touchable* taker = DragTaker(Touchable::At(event.point))) taker->OnWheel(event.notches);
            return;
        case Queued::Kind::KeyDown:
            if (!heldKeys.insert(event.key).second) return;  // The keyboard's own repeat.
            pressedKeys.insert(event.key);
            if (event.key == kBackKey) Shared<BackKey>().Press();
            return;
        case Queued::Kind::KeyUp: heldKeys.erase(event.key); return;
        case Queued::Kind::Cancel:
            // `OnRelease` removes the entry before it calls the control, so the loop below gets
            // shorter with each turn.
            heldKeys.clear();
            while (!fingers.empty()) OnRelease(fingers.back().id, {}, true);
            return;
    }
}

void Input::OnPress(long id, Vec2 point) {
    // If the finger's last release never came, this ends that touch without a click and keeps the
    // ids in `fingers` unique.
    OnRelease(id, point, true);
    anyPressed = true;
    Touchable* touched = Touchable::At(point);
    fingers.push_back({id, point, touched});
    if (touched && touched->IsUsable()) touched->OnPress(point);
}

void Input::OnMove(long id, Vec2 point) {
    const auto finger = std::ranges::find(fingers, id, &Finger::id);
    if (finger == fingers.end() || !finger->holder) return;
    // From (0, 0) to (9, 9) is about 12.7, so a drag begins. The flag stays set, so the scroll
    // view is looked for only once per touch.
    if (!finger->dragging && Distance(point, finger->start) > kDragThreshold) {
        finger->dragging = true;
        if (Touchable* taker = DragTaker(finger->holder.Get()); taker && finger->holder != taker) {
            std::exchange(finger->holder, taker)->OnRelease(false);
            // The scroll view is pressed where the finger first came down, so the distance covered
            // up to now counts for it too.
            taker->OnPress(finger->start);
        }
    }
    // Tested again because the calls above may have removed or disabled the holder.
    if (finger->holder && finger->holder->IsUsable()) finger->holder->OnDrag(point);
}

void Input::OnRelease(long id, Vec2 point, bool cancelled) {
    const auto finger = std::ranges::find(fingers, id, &Finger::id);
    if (finger == fingers.end()) return;
    Touchable* holder = finger->holder.Get();
    fingers.erase(finger);
    // Tested against the scene again: something may have opened over the control meanwhile.
    if (holder) holder->OnRelease(!cancelled && holder->IsUsable() && Touchable::At(point) == holder);
}

}  // namespace vq
