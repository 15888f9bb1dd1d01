#pragma once

#include <deque>

#include "platform/skeleton/Skeleton.h"

namespace vq {

/// The fading after-images of the skeleton on the same object, in `color`. They are taken while drawing.
class SkeletonGhost : public Drawable {
public:
    static void describe(Schema<SkeletonGhost>& schema);

    SkeletonGhost() { color = Color::Hex(0x6fb8ff, 0.45f); }

    bool ghostingEnabled = false;  ///< Switched off, the images that are there still fade.
    float spawnInterval = 0.045f;
    float fadeSeconds = 0.2f;

    void OnDisable() override { ghosts.clear(); }
    void Draw(Painter& painter) override;

private:
    struct Ghost {
        Figure figure;
        std::shared_ptr<Wardrobe> pieces;
        Affine world;
        double born = 0;
    };

    void TakeImage();

    std::deque<Ghost> ghosts;
};

}  // namespace vq
