#pragma once

#include "platform/render/Drawable.h"

namespace vq {

class RandomSource;

/// Forked lightning between two objects, taking a new path several times a second. Its colour is the glow's; the
/// core is white.
class LightningBolt : public Drawable {
public:
    static void describe(Schema<LightningBolt>& schema);

    void OnEnable() override;
    void Draw(Painter& painter) override;

    Ref<Object> start;  ///< Either end is this object when it is not set.
    Ref<Object> end;
    float width = 2;       ///< Of the core.
    float glow = 5;        ///< The glow's width, in core widths.
    float jitter = 0.07f;  ///< How far the path strays, as a share of its length.
    int strands = 2;
    int forks = 3;
    float rate = 20;  ///< New paths a second.

private:
    void DrawStrand(const Painter& painter, const std::vector<Vec2>& path, float coreWidth, float endShare) const;

    int seed = 0;
};

}  // namespace vq
