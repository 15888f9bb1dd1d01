#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Looks at the world from its object's place. Without one, the world is seen as a canvas is.
class Camera : public Component {
public:
    static void describe(Schema<Camera>& schema);

    /// The live camera that was enabled last, or null.
    static Camera* Main();
    /// Takes the world's coordinates to the canvas's, through the main camera if there is one.
    static Affine MainView();

    void OnEnable() override;

    /// Half the width and half the height of what is seen, in world units.
    Vec2 HalfExtent() const;
    Rect ViewRect() const { return Rect::Around(object().Position(), HalfExtent() * 2); }
    Vec2 WorldToCanvas(Vec2 point) const { return View() * point; }

    float halfHeight = 360;

private:
    Affine View() const;
};

}  // namespace vq
