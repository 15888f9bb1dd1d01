#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// The result of a lost battle.
class PopupLose : public Component {
public:
    void Show() { object().SetActive(true); }
};

}  // namespace vq
