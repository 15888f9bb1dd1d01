#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// The result of a won campaign level.
class PopupWin : public Component {
public:
    void Show() { object().SetActive(true); }
};

}  // namespace vq
