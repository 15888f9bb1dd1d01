#pragma once

#include "platform/render/backend/DrawList.h"
#include "platform/render/backend/StampCache.h"

namespace vq {

/// What a painter paints into.
struct Frame {
    explicit Frame(SDL_Renderer* renderer) : stamps(renderer) {}

    StampCache stamps;
    DrawList list;
    Vec2 size;  ///< In pixels.
};

}  // namespace vq
