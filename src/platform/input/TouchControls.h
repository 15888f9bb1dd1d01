#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Binding.h"
#include "platform/ui/Touchable.h"

namespace vq {

class Image;

/// A control that the game polls, worked by a finger or, while it is in reach, by keys.
class TouchControl : public Touchable {
public:
    static void describe(Schema<TouchControl>& schema);

    void OnEnable() override;
    void Update() override;
    UpdatePhase Phase() const override { return UpdatePhase::Early; }

private:
    Refs<Object> keyHints;  ///< Shown until a real touch is seen.
};

/// A named fight button.
class TouchButton : public TouchControl {
public:
    static void describe(Schema<TouchButton>& schema);

    /// The live button of this name, or null.
    static TouchButton* Named(std::string_view control);

    bool Pressed() const { return pressedInStep == Time().step; }
    /// A press that is over within its step is still held for that step.
    bool Held() const { return fingers > 0 || keyHeld || Pressed(); }

    const Binding& PressBinding() const { return onPress; }

    bool Contains(Vec2 point) const override;
    void OnPress(Vec2 point) override;
    void OnRelease(bool) override { fingers = std::max(0, fingers - 1); }
    void OnDisable() override;
    void Update() override;

    std::string control;
    Ref<Image> image;  ///< Optional; shows the two sprites when they are set.
    Sprite neutralSprite;
    Sprite pressedSprite;
    bool showsPress = true;  ///< False: it does not look pressed, though it still reports.

private:
    void Press();

    std::vector<std::string> keys;
    bool round = false;
    Ref<Object> face;  ///< Shrinks while held.
    Binding onPress;
    std::int64_t pressedInStep = -1;
    int fingers = 0;
    bool keyHeld = false;
};

/// The direction pad, with the axes "Horizontal" and "Vertical". Each is -1, 0 or 1.
class TouchPad : public TouchControl {
public:
    static void describe(Schema<TouchPad>& schema);

    /// The live pad, or null.
    static TouchPad* Active();

    Vec2 Direction() const { return direction; }

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool) override { touched = {}; }
    void OnDisable() override { touched = flicked = direction = {}; }
    void Update() override;

private:
    Vec2 KeyDirection() const;

    std::vector<std::string> leftKeys, rightKeys, upKeys, downKeys;
    Ref<Object> litLeft, litRight, litUp, litDown;  ///< Shown while that direction is held.
    float deadZone = 0.15f;                         ///< As a share of the radius.
    Vec2 touched;
    Vec2 flicked;  ///< A touch that came down in this step counts even if it is already up.
    Vec2 direction;
};

/// The controls by name. One that is not on screen is at rest.
namespace controls {

bool Pressed(std::string_view button);
bool Held(std::string_view button);
float Axis(std::string_view axis);

}  // namespace controls
}  // namespace vq
