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

inline Sprite FigureOf(const std::string& skin) {
    return {"figure/" + skin};
}

}  // namespace vq
