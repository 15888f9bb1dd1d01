#pragma once

#include "platform/ui/Button.h"

namespace vq {

/// Makes the toggles under it tabs: at most one is on, and a click never switches that one off.
class ToggleGroup : public Component {};

/// A button that is on or off. Its `onClick` and its listeners hear it being switched on, also from code.
class Toggle : public Button {
public:
    static void describe(Schema<Toggle>& schema);

    /// Raises the events when the value changes.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    void Awake() override { SetOnSilently(isOn); }
    void Click() override;

    Event<bool> changed;

private:
    bool isOn = false;
    Refs<Object> whenOn;
    Refs<Object> whenOff;
    Binding onValueChanged;  ///< A handler that takes a bool gets the new value.
};

}  // namespace vq
