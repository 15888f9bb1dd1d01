#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// The offer of a second life in a battle.
class PopupRevive : public Component {
public:
    void OnShow() { object().SetActive(true); }
};

}  // namespace vq
