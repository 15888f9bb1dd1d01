#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vq {

class Component;
class Touchable;

/// Touches and keys. The window or playtest queues them, and the next step delivers them. `Shared<Input>()`.
/// Points are in canvas units, from the centre of the screen. Keys go by name: "A", "6", "Left", "Space", "Escape".
class Input {
public:
    static constexpr std::string_view kBackKey = "Escape";

    /// The mouse is one finger, with `isRealTouch` false.
    void Press(long finger, Vec2 point, bool isRealTouch = false);
    void Move(long finger, Vec2 point);
    void Release(long finger, Vec2 point);
    /// The mouse wheel, in notches, up being positive.
    void Wheel(Vec2 point, float notches);
    void SetKey(std::string name, bool isDown);
    /// Lifts every finger and key without a click, as when the window loses the focus.
    void CancelAll();

    /// Went down since the last step, even if it is already up again.
    bool KeyPressed(std::string_view name) const { return pressedKeys.contains(name); }
    bool KeyHeld(std::string_view name) const { return heldKeys.contains(name) || KeyPressed(name); }
    /// A finger came down in this step, on whatever.
    bool AnyPressed() const { return anyPressed; }
    bool RealTouchSeen() const { return realTouchSeen; }

    /// For the engine.
    void Deliver();

private:
    struct Queued {
        enum class Kind { Press, Move, Release, Wheel, KeyDown, KeyUp, Cancel };
        Kind kind;
        long finger = 0;
        Vec2 point;
        float notches = 0;
        std::string key;
    };

    struct Finger {
        long id;
        Vec2 start;
        Ref<Touchable> holder;
        bool dragging = false;
    };

    void Handle(const Queued& event);
    void OnPress(long id, Vec2 point);
    void OnMove(long id, Vec2 point);
    void OnRelease(long id, Vec2 point, bool cancelled);

    std::vector<Queued> queue;
    std::vector<Finger> fingers;
    std::set<std::string, std::less<>> heldKeys;
    std::set<std::string, std::less<>> pressedKeys;
    bool anyPressed = false;
    bool realTouchSeen = false;
};

}  // namespace vq
