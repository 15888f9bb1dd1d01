/*
 * Turns touches and key presses into clicks. A touch passes through OnPress and OnRelease, a key
 * through Update, and both end in Click, which runs the template's binding before the listeners
 * added from code. The pressed look goes on and comes off in ShowPressed alone, which release and
 * OnDisable share.
 */
#include "platform/ui/Button.h"

#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"

namespace vq {
namespace {

/// A pressed button shrinks and a finger rolls; neither should lose the click.
constexpr float kPressedPadding = 16;

}  // namespace

VQ_COMPONENT(Button);

void Button::describe(Schema<Button>& schema) {
    schema.Base<Touchable>();
    VQ_FIELDS(onClick, keys, image, pressedSprite, pressedScale, greyWhenLocked);
}

void Button::Listen(Component& owner, std::string name, std::function<void()> listener) {
    // Listeners whose owner is gone are dropped here too, so they do not pile up.
    std::erase_if(listeners,
                  [&](const Listener& old) { return !old.owner || (old.owner == &owner && old.name == name); });
    listeners.push_back({owner, std::move(name), {&owner, std::move(listener)}});
}

bool Button::Calls(std::string_view className, std::string_view handler, std::string_view argument) const {
    const auto matches = [&](const Listener& listener) {
        if (!listener.owner || !listener.owner->Type().IsA(className)) return false;
        if (!argument.empty()) return listener.name == fmt::format("{}({})", handler, argument);
        // Without an argument the name is cut at its bracket, so "OnSelect(2)" matches the handler
        // "OnSelect". A name without a bracket is compared whole.
        return listener.name.substr(0, listener.name.find('(')) == handler;
    };
    return onClick.Calls(className, handler, argument) || std::ranges::any_of(listeners, matches);
}

std::vector<std::string> Button::CallNames() const {
    std::vector<std::string> names = onClick.CallNames();
    for (const Listener& listener : listeners) {
        if (listener.owner) names.push_back(listener.owner->Type().name + "." + listener.name);
    }
    return names;
}

void Button::Click() {
    LogDebug("Clicked {}", object().Path());
    onClick();
    // Runs over a copy, since an action may add or remove listeners and so invalidate iterators
    // into the list.
    for (const Listener& listener : std::vector(listeners)) listener.action();
}

void Button::OnPress(Vec2) {
    ShowPressed(true);
}

void Button::OnRelease(bool inside) {
    // Read before ShowPressed clears it: a press that OnDisable has already ended must not click
    // on release.
    const bool wasPressed = pressed;
    ShowPressed(false);
    if (wasPressed && inside) Click();
}

void Button::Update() {
    // Grey is written only on a step that sees `interactable` changed, not on every step.
    if (std::exchange(shownInteractable, interactable) != interactable && image && greyWhenLocked)
        image->grey = !interactable;
    const auto isPressed = [](const std::string& key) { return Shared<Input>().KeyPressed(key); };
    if (std::ranges::any_of(keys, isPressed) && IsReachable()) Click();
}

// Letting go restores only what nobody else has changed in the meantime.
void Button::ShowPressed(bool value) {
    // A repeated call ends here; otherwise the padding would be added or taken twice, and
    // restScale overwritten with the shrunken scale.
    if (std::exchange(pressed, value) == value) return;
    Vec2& scale = object().scale;
    const bool swapsSprite = image && pressedSprite;
    padding += pressed ? kPressedPadding : -kPressedPadding;
    if (pressed) {
        restScale = std::exchange(scale, scale * pressedScale);
        if (swapsSprite) restSprite = std::exchange(image->sprite, pressedSprite);
    } else {
        if (scale == restScale * pressedScale) scale = restScale;
        if (swapsSprite && image->sprite == pressedSprite) image->sprite = restSprite;
    }
}

}  // namespace vq
