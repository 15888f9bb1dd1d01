#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"

namespace vq {

enum class LoopType { Restart, Yoyo };

/// Names a running tween, and sets it up: `tween::Scale(icon, 1.5f, 0.3f).SetEase(Ease::OutBack).OnComplete(...)`.
/// A tween runs on game time, takes its start value when its delay is over, and ends silently with its target.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : state(std::move(state)) {}

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// A count of -1 loops for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on while the game is frozen.
    Tween SetRealTime() const;
    Tween OnComplete(Action action) const;

    /// Ends it where it stands, without its completion.
    void Kill() const;
    bool IsRunning() const;

private:
    std::weak_ptr<State> state;
};

namespace tween {

/// A member of `target` goes to a value: `tween::To(*image, image->fill, 1.0f, 0.5f)`.
Tween To(const Referable& target, float& member, float to, float seconds);
Tween To(const Referable& target, Vec2& member, Vec2 to, float seconds);
Tween To(const Referable& target, Color& member, Color to, float seconds);
/// Calls `apply` with values from `from` to `to`, as for a counting number.
Tween Value(const Referable& target, float from, float to, float seconds, std::function<void(float)> apply);

Tween Move(Object& object, Vec2 world, float seconds);
Tween LocalMove(Object& object, Vec2 local, float seconds);
inline Tween AnchorMove(Object& object, Vec2 at, float seconds) {
    return To(object, object.at, at, seconds);
}
inline Tween Scale(Object& object, Vec2 to, float seconds) {
    return To(object, object.scale, to, seconds);
}
inline Tween Scale(Object& object, float to, float seconds) {
    return Scale(object, {to, to}, seconds);
}
/// To this very angle, however many turns away.
inline Tween Rotate(Object& object, float degrees, float seconds) {
    return To(object, object.angle, degrees, seconds);
}

/// For a canvas group, or anything with a colour.
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
    if constexpr (requires { target.alpha; }) {
        return To(target, target.alpha, alpha, seconds);
    } else {
        return To(target, target.color.a, alpha, seconds);
    }
}

/// Ends every tween of a target where it stands.
void Kill(const Referable& target);

/// Advances every tween by one step. For the engine.
void RunAll();

}  // namespace tween
}  // namespace vq
