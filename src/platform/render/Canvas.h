#pragma once

#include "platform/render/Drawable.h"

namespace vq {

/// Back to front. A `World` canvas is drawn among the world's drawables, still in screen coordinates.
enum class CanvasLayer { World, Hud, Screens, Dialogs, Veils, Video };

/// The screen in canvas units: 720 high, and as wide as the window's shape makes it. `Shared<ScreenShape>()`.
struct ScreenShape {
    static constexpr float kHeight = 720;

    Vec2 pixels{1280, 720};

    float Aspect() const { return pixels.x / pixels.y; }
    Vec2 CanvasSize() const { return {kHeight * Aspect(), kHeight}; }
};

/// The root of a piece of interface. It keeps its object the size of the screen, centred on the origin, so all
/// canvases share their coordinates. One inside another only gives its part of the hierarchy a layer of its own.
class Canvas : public Component {
public:
    static void describe(Schema<Canvas>& schema);

    /// The live canvases, back to front.
    static std::vector<Canvas*> Sorted();

    void OnEnable() override;
    void Update() override;
    UpdatePhase Phase() const override { return UpdatePhase::Early; }

    CanvasLayer layer = CanvasLayer::Screens;
    SortingLayer worldLayer = SortingLayer::BG;  ///< For `CanvasLayer::World`.
    int order = 0;
};

/// Fades everything under it, and can take it out of reach.
class CanvasGroup : public Component {
public:
    static void describe(Schema<CanvasGroup>& schema);

    float alpha = 1;
    bool interactable = true;   ///< False: controls under it do not answer, but still swallow touches.
    bool blocksTouches = true;  ///< False: touches pass through.
};

/// Clips the drawing and the touches of its children to its own rectangle.
class RectMask : public Component {};

}  // namespace vq
