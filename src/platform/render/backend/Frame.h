#pragma once

#include "platform/render/backend/DrawList.h"
#include "platform/render/backend/StampCache.h"

namespace vq {

/// What a painter paints into.
struct Frame {
    StampCache stamps;
    DrawList list;
    Vec2 size;  ///< In pixels.
};

}  // namespace vq
