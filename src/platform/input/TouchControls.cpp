/*
 * Turns touches and keys into named buttons and a direction that the game polls through
 * `controls`. Each control enters a shared list when it is enabled, and a lookup takes the first
 * live match. Touch callbacks record the raw state, and `Update`, in the early phase, combines it
 * with the keys. A key takes hold only while its control is in reach, but then keeps its hold.
 */
#include "platform/input/TouchControls.h"

#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"

namespace vq {
namespace {

constexpr float kHeldScale = 0.9f;
/// sin 22.5 degrees: the pad has eight equal sectors.
constexpr float kSectorEdge = 0.3827f;

struct EnabledControls {
    Refs<TouchControl> all;
};

template <class Control, class Predicate>
Control* FindLive(Predicate matches) {
    for (const Ref<TouchControl>& each : Shared<EnabledControls>().all) {
        if (auto* control = dynamic_cast<Control*>(each.Get()); control && control->IsLive() && matches(*control))
            return control;
    }
    return nullptr;
}

bool AnyHeld(const std::vector<std::string>& keys) {
    return std::ranges::any_of(keys, [](const std::string& key) { return Shared<Input>().KeyHeld(key); });
}

bool AnyPressed(const std::vector<std::string>& keys) {
    return std::ranges::any_of(keys, [](const std::string& key) { return Shared<Input>().KeyPressed(key); });
}

}  // namespace

VQ_COMPONENT(TouchButton);
VQ_COMPONENT(TouchPad);

void TouchControl::describe(Schema<TouchControl>& schema) {
    schema.Base<Touchable>();
    VQ_FIELDS(keyHints);
}

void TouchControl::OnEnable() {
    Refs<TouchControl>& all = Shared<EnabledControls>().all;
    // Removes dead entries and this control's own older one, so that none is listed twice.
    // Controls that are merely not live stay listed, and `FindLive` passes over them.
    std::erase_if(all, [this](const Ref<TouchControl>& control) { return !control || control == this; });
    all.push_back(this);
}

void TouchControl::Update() {
    SetActive(keyHints, !Shared<Input>().RealTouchSeen());
}

void TouchButton::describe(Schema<TouchButton>& schema) {
    schema.Base<TouchControl>();
    VQ_FIELDS(control, image, neutralSprite, pressedSprite, keys, round, face, onPress);
}

TouchButton* TouchButton::Named(std::string_view control) {
    return FindLive<TouchButton>([&](const TouchButton& button) { return button.control == control; });
}

bool TouchButton::Contains(Vec2 point) const {
    if (!Touchable::Contains(point)) return false;
    const Rect rect = object().LocalRect();
    // Measured in the button's own space, so its scale and rotation are accounted for. A width of
    // 100 with a padding of 10 gives a radius of 60.
    return !round || Distance(object().WorldMatrix().Inverse() * point, rect.Centre()) <= rect.Size().x / 2 + padding;
}

void TouchButton::Press() {
    // Nothing has to clear this stamp: `Pressed` turns false once the step number moves on. It is
    // set before `onPress`, so a handler that polls the button already finds it pressed.
    pressedInStep = Time().step;
    onPress();
}

void TouchButton::OnPress(Vec2) {
    // A count, not a flag: with two fingers on the button, it stays held until both are up.
    ++fingers;
    Press();
}

void TouchButton::OnDisable() {
    // A finger still counted here would leave the button held when it comes back. A release that
    // arrives later does no harm, as `OnRelease` stops at 0.
    fingers = 0;
    keyHeld = false;
}

void TouchButton::Update() {
    TouchControl::Update();
    // A key already down when the button comes into reach makes it held, but does not press it,
    // since `AnyPressed` needs a key that went down in this step.
    keyHeld = AnyHeld(keys) && (keyHeld || IsReachable());
    if (keyHeld && AnyPressed(keys)) Press();

    const bool looksPressed = showsPress && Held();
    // Covers 60% of the remaining way in each update: after a press the scale goes 1, 0.94, 0.916
    // and on towards 0.9.
    if (face) face->scale = Lerp(face->scale, Vec2{1, 1} * (looksPressed ? kHeldScale : 1), 0.6f);
    if (image && neutralSprite) image->sprite = looksPressed && pressedSprite ? pressedSprite : neutralSprite;
}

void TouchPad::describe(Schema<TouchPad>& schema) {
    schema.Base<TouchControl>();
    VQ_FIELDS(leftKeys, rightKeys, upKeys, downKeys, litLeft, litRight, litUp, litDown, deadZone);
}

TouchPad* TouchPad::Active() {
    return FindLive<TouchPad>([](const TouchPad&) { return true; });
}

void TouchPad::OnPress(Vec2 point) {
    OnDrag(point);
    // A release clears only `touched`, so this copy lasts until the next `Update` takes it.
    flicked = touched;
}

void TouchPad::OnDrag(Vec2 point) {
    const Rect rect = object().LocalRect();
    const Vec2 offset = object().WorldMatrix().Inverse() * point - rect.Centre();
    // For a pad 200 wide and a `deadZone` of 0.15, an offset shorter than 15 gives no direction.
    const Vec2 way = offset.Length() < deadZone * rect.Size().x / 2 ? Vec2{} : offset.Normalized();
    // At 20 degrees the parts are 0.94 and 0.34, which gives (1, 0). At 30 degrees they are 0.87
    // and 0.5, which gives (1, 1): a diagonal is not shortened to length 1.
    const auto snap = [](float part) { return std::abs(part) > kSectorEdge ? Sign(part) : 0.0f; };
    touched = {snap(way.x), snap(way.y)};
}

Vec2 TouchPad::KeyDirection() const {
    // Opposite keys held together cancel out to 0.
    const Vec2 keyed{float(AnyHeld(rightKeys) - AnyHeld(leftKeys)), float(AnyHeld(upKeys) - AnyHeld(downKeys))};
    // `direction` still has the last update's value here, which is how a movement under way goes
    // on out of reach.
    return keyed == Vec2{} || direction != Vec2{} || IsReachable() ? keyed : Vec2{};
}

void TouchPad::Update() {
    TouchControl::Update();
    const Vec2 flick = std::exchange(flicked, {});
    // A finger on the pad comes before a flick, and a flick before the keys.
    direction = touched != Vec2{} ? touched : flick != Vec2{} ? flick : KeyDirection();
    SetActive(litLeft, direction.x < 0);
    SetActive(litRight, direction.x > 0);
    SetActive(litDown, direction.y < 0);
    SetActive(litUp, direction.y > 0);
}

bool controls::Pressed(std::string_view button) {
    const TouchButton* found = TouchButton::Named(button);
    return found && found->Pressed();
}

bool controls::Held(std::string_view button) {
    const TouchButton* found = TouchButton::Named(button);
    return found && found->Held();
}

float controls::Axis(std::string_view axis) {
    const TouchPad* pad = TouchPad::Active();
    if (!pad) return 0;
    return axis == "Horizontal" ? pad->Direction().x : axis == "Vertical" ? pad->Direction().y : 0;
}

}  // namespace vq
