/*
 * Keeps a two-state button and its paired objects in step, and switches off the rest of its group
 * before its own events are raised.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(Toggle);
VQ_COMPONENT(ToggleGroup);

void Toggle::describe(Schema<Toggle>& schema) {
    schema.Base<Button>();
    VQ_FIELDS(isOn, whenOn, whenOff, onValueChanged);
}

void Toggle::SetOnSilently(bool value) {
    isOn = value;
    SetActive(whenOn, isOn);
    SetActive(whenOff, !isOn);
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    SetOnSilently(value);
    // The calls below pass false, which skips this block, so they don't search the group again.
    if (const auto* group = object().FindInParents<ToggleGroup>(); group && value) {
        for (Toggle* other : group->object().FindAllInChildren<Toggle>()) {
            if (other != this) other->SetOn(false);
        }
    }
    onValueChanged(value ? "true" : "false");
    changed(value);
    if (value) Button::Click();
}

void Toggle::Click() {
    // In a group this passes true even when already on, and SetOn then returns without events.
    SetOn(!isOn || object().FindInParents<ToggleGroup>());
}

}  // namespace vq
