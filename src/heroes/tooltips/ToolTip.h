#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// A bubble with a title and a text.
class ToolTip : public Component {
public:
    void Show(Vec2 /*pos*/, const std::string& /*title*/, const std::string& /*info*/, Action /*hide*/,
              float /*hideTime*/) {
        object().SetActive(true);
    }
};

}  // namespace vq
