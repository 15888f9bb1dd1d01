#pragma once

#include <string>

#include "platform/render/Sprite.h"

/// The pictures that are drawn from a fighter's skin.
namespace vq {

inline Sprite PortraitOf(const std::string& skin) {
    return {"portrait/" + skin};
}

inline Sprite FaceOf(const std::string& skin) {
    return {"face/" + skin};
}

/// The face at one size for everybody, with room around it for hair and horns to break out of a frame.
inline Sprite HeadOf(const std::string& skin) {
    return {"head/" + skin};
}

}  // namespace vq
