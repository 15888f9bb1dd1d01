/*
 * Turns taps, keys, fight buttons and stick pushes into presses and releases on the shared Input.
 * Taps, the stick and each button use finger numbers of their own, so a held stick does not end
 * when a button is pressed.
 */
#include "tools/playtest/Fingers.h"

#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "tools/playtest/Screen.h"

namespace vq::fingers {
namespace {

constexpr long kTapFinger = 1;
constexpr long kStickFinger = 2;
constexpr long kFirstButtonFinger = 10;
/// How far towards the pad's rim a full push goes.
constexpr float kStickReach = 0.8f;

struct ButtonFingers : std::map<std::string, long> {};

// A known button keeps its number, so Release lifts the finger that Hold put down. The first new
// button gets 10, the next 11.
long FingerFor(std::string_view button) {
    ButtonFingers& known = Shared<ButtonFingers>();
    return known.emplace(button, kFirstButtonFinger + Count(known)).first->second;
}

}  // namespace

void Tap(Vec2 point) {
    Shared<Input>().Press(kTapFinger, point);
    Shared<Input>().Release(kTapFinger, point);
}

void PressKey(const std::string& name) {
    Shared<Input>().SetKey(name, true);
    Shared<Input>().SetKey(name, false);
}

bool Press(std::string_view button) {
    if (!Hold(button)) return false;
    Release(button);
    return true;
}

bool Hold(std::string_view button) {
    const TouchButton* control = TouchButton::Named(button);
    if (control) Shared<Input>().Press(FingerFor(button), CentreOf(control->object()));
    return control != nullptr;
}

void Release(std::string_view button) {
    const TouchButton* control = TouchButton::Named(button);
    // The release is sent even when the control has gone, or the finger would stay down.
    Shared<Input>().Release(FingerFor(button), control ? CentreOf(control->object()) : Vec2{});
}

bool Stick(Vec2 direction) {
    if (direction == Vec2{}) {
        Shared<Input>().Release(kStickFinger, {});
        return true;
    }
    const TouchPad* pad = TouchPad::Active();
    if (!pad) return false;
    const Rect rect = pad->object().LocalRect();
    // The push is cut to length 1. On a pad 200 wide, a full push lands 80 from the centre.
    const Vec2 push = MoveTowards(Vec2{}, direction, 1) * rect.Size() * (kStickReach / 2);
    Shared<Input>().Press(kStickFinger, pad->object().WorldMatrix() * (rect.Centre() + push));
    return true;
}

}  // namespace vq::fingers
