/*
 * Turns the skeleton's after-images on and off through a flag; without a linked ghost, both calls
 * do nothing.
 */
#include "skills/effects/GhostEffect.h"

#include "platform/scene/Schema.h"
#include "platform/skeleton/SkeletonGhost.h"

namespace vq {

VQ_COMPONENT(GhostEffect);

void GhostEffect::describe(Schema<GhostEffect>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(skeletonGhost);
}

void GhostEffect::Switch(bool on) {
    if (skeletonGhost) skeletonGhost->ghostingEnabled = on;
}

}  // namespace vq
