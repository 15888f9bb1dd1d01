/*
 * Registers both chest pictures, so templates can set them.
 */
#include "shop/cards/ChestLook.h"

#include "platform/scene/Schema.h"

namespace vq {

void ChestLook::describe(Schema<ChestLook>& schema) {
    VQ_FIELDS(closed, open);
}

}  // namespace vq
