#pragma once

#include "platform/render/Sprite.h"

namespace vq {

template <class T>
class Schema;

/// The picture of a chest, shut and burst open.
struct ChestLook {
    static void describe(Schema<ChestLook>& schema);

    Sprite closed;
    Sprite open;
};

}  // namespace vq
