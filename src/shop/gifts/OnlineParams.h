#pragma once

#include "shell/dialogs/DialogIndex.h"

namespace vq {

/// The tabs of the gifts dialog.
enum class OnlineTab { ONLINE, FREE, DAILY };

struct OnlineParams : DialogParams {
    explicit OnlineParams(OnlineTab tab = OnlineTab::ONLINE) : tab(tab) {}

    OnlineTab tab;
};

}  // namespace vq
