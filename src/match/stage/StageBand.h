#pragma once

#include <optional>

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace vq {

/// A strip of scenery that repeats sideways across the whole view.
class StageBand : public Drawable {
public:
    static void describe(Schema<StageBand>& schema);

    StageBand() { layer = SortingLayer::BG; }

    void Draw(Painter& painter) override;

    float offset = 0;  ///< How many tiles the picture has moved to the left.

private:
    Sprite sprite;
    bool stretch = false;              ///< One tile as wide as the view, for a plain gradient.
    std::optional<float> hiddenBelow;  ///< The world height under which the floor covers it, so that it needs no paint.
};

/// Scrolls its object's band for ever: clouds and birds.
class ScrollTexture : public Component {
public:
    static void describe(Schema<ScrollTexture>& schema);

    void Update() override;

private:
    float scrollSpeed = 0.5f;  ///< Tiles a second.
};

/// Scrolls its object's band for ever: water, lava and mist.
class Parallax : public Component {
public:
    static void describe(Schema<Parallax>& schema);

    void Update() override;

private:
    float speed = 0.5f;  ///< Tiles a second.
};

}  // namespace vq
