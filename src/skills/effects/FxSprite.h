#pragma once

#include "platform/render/SpriteRenderer.h"

namespace vq {

/// A picture of an effect, which swells, fades, spins and slides from the moment it is shown. The curves are evenly
/// spaced values over `seconds`. All of it happens while drawing, so a step pays nothing for it.
class FxSprite : public SpriteRenderer {
public:
    static void describe(Schema<FxSprite>& schema);

    FxSprite() { layer = SortingLayer::Effects; }

    void OnEnable() override;
    void Draw(Painter& painter) override;

private:
    /// How far along its curves it is, from 0 to 1.
    float Progress(float age) const;

    float delay = 0;  ///< Unseen until then.
    float seconds = 0.3f;
    bool repeat = false;  ///< Otherwise it keeps the curves' last values.
    std::vector<float> grow;
    std::vector<float> growY;  ///< On top of `grow`.
    std::vector<float> alpha;
    Vec2 slide;       ///< How far it has gone by the end.
    float spin = 0;   ///< Degrees a second.
    float tilt = 0;   ///< Each showing is turned at random by up to so many degrees either way.
    float throb = 0;  ///< The share by which its size flutters.

    double startedAt = 0;
    float startAngle = 0;
};

}  // namespace vq
