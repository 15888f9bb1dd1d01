#pragma once

#include <optional>

#include "platform/render/SpriteRenderer.h"

namespace vq {

/// A strip of scenery that repeats sideways across the whole view.
class StageBand : public SpriteRenderer {
public:
    static void describe(Schema<StageBand>& schema);

    StageBand();

    void Draw(Painter& painter) override;

private:
    std::optional<float> hiddenBelow;  ///< The world height under which the floor covers it, so that it needs no paint.
};

/// Scrolls its object's sprite for ever: clouds and birds.
class ScrollTexture : public Component {
public:
    static void describe(Schema<ScrollTexture>& schema);

    void Update() override;

private:
    float scrollSpeed = 0.5f;  ///< Tiles a second.
};

/// Scrolls its object's sprite for ever: water, lava and mist.
class Parallax : public Component {
public:
    static void describe(Schema<Parallax>& schema);

    void Update() override;

private:
    float speed = 0.5f;  ///< Tiles a second.
};

}  // namespace vq
