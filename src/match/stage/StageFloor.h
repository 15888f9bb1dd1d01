#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace vq {

/// Lays a repeating picture as a floor whose joints converge on the middle of the view, wherever the camera goes.
/// The object stands on the far edge. The picture has its rows already foreshortened, and its columns straight.
class StageFloor : public Drawable {
public:
    static void describe(Schema<StageFloor>& schema);

    StageFloor() { layer = SortingLayer::BG; }

    void Draw(Painter& painter) override;

private:
    /// How much wider than on the fighters' line the floor is, so far below its far edge.
    float Spread(float depth) const { return (vanishing + depth) / (vanishing + footing); }

    Sprite sprite;
    float vanishing = 270;  ///< How far above the far edge the joints meet.
    float footing = 90;     ///< How far below it the fighters stand. There the floor moves exactly with the world.
};

}  // namespace vq
