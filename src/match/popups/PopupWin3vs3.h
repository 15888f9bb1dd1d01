#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// The result of a won 3v3 battle.
class PopupWin3vs3 : public Component {
public:
    void Show() { object().SetActive(true); }
};

}  // namespace vq
