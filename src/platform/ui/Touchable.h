#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// A component whose object's rectangle takes touches. By itself, as `<Blocker/>`, it only swallows them.
/// Pictures and texts never take touches.
class Touchable : public Component {
public:
    static void describe(Schema<Touchable>& schema);

    /// The topmost one at a canvas point, or null.
    static Touchable* At(Vec2 point);

    virtual bool Contains(Vec2 point) const;
    /// The middle of its rectangle, on the canvas.
    Vec2 Centre() const;
    /// Usable, and nothing else lies over its centre.
    bool IsReachable() const { return IsUsable() && At(Centre()) == this; }
    /// Live, interactable, and not under a canvas group that forbids it.
    bool IsUsable() const;

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// `inside` is false when the finger lifted elsewhere, or the touch was taken away.
    virtual void OnRelease(bool /*inside*/) {}
    /// Whether this takes over a touch on something inside it once the finger has travelled.
    virtual bool TakesDrags() const { return false; }
    virtual void OnWheel(float /*notches*/) {}

    bool interactable = true;
    float padding = 0;  ///< Widens the touch area on every side.
};

class Blocker : public Touchable {};

}  // namespace vq
