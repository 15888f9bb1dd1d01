/*
 * Paints copies of a skeleton's figure that grow fainter with age. Each draw drops the expired
 * copies, takes a new one if it is due, and paints the rest with the matrix they were taken with.
 */
#include "platform/skeleton/SkeletonGhost.h"

#include "platform/scene/Schema.h"
#include "platform/skeleton/Wardrobe.h"

namespace vq {

VQ_COMPONENT(SkeletonGhost);

void SkeletonGhost::describe(Schema<SkeletonGhost>& schema) {
    schema.Base<Drawable>();
    VQ_FIELDS(ghostingEnabled, spawnInterval, fadeSeconds);
}

void SkeletonGhost::TakeImage() {
    // This also keeps a second draw at the same time from adding a second image.
    if (!ghosts.empty() && Time().now - ghosts.back().born <= spawnInterval) return;
    Skeleton& skeleton = object().Get<Skeleton>();
    if (const std::optional<Figure> figure = skeleton.Shown()) {
        ghosts.push_back({*figure, skeleton.Pieces(), object().WorldMatrix(), Time().now});
    }
}

void SkeletonGhost::Draw(Painter& painter) {
    std::erase_if(ghosts, [&](const Ghost& ghost) { return Time().now - ghost.born >= fadeSeconds; });
    if (ghostingEnabled) TakeImage();

    for (const Ghost& ghost : ghosts) {
        // The newest lies exactly on the fighter, and would only wash it out.
        if (ghost.born == Time().now) continue;
        // With the default fade, an image 0.05 s old keeps 0.75 of its strength.
        const float left = InverseLerp(fadeSeconds, 0, static_cast<float>(Time().now - ghost.born));
        ghost.pieces->Draw(painter.InWorld().Moved(ghost.world).Faded(left), ghost.figure,
                           {.color = color, .additive = true});
    }
}

}  // namespace vq
