/*
 * Looks up the fighter once on waking, for FighterOf to read.
 */
#include "skills/HitboxArea.h"

#include "fighters/BaseCharacter.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(HitboxArea);

void HitboxArea::Awake() {
    parent = object().FindInParents<BaseCharacter>();
}

}  // namespace vq
