#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// The result of a won tournament round.
class PopupWinTournament : public Component {
public:
    void Show() { object().SetActive(true); }
};

}  // namespace vq
