#pragma once

#include "shell/dialogs/DialogIndex.h"

namespace vq {

/// The pages of the shop dialog.
enum class ShopPanel { PACKS, GEMS, COINS, CHEST };

struct PopupIapParams : DialogParams {
    explicit PopupIapParams(ShopPanel targetPanel = ShopPanel::PACKS) : targetPanel(targetPanel) {}

    ShopPanel targetPanel;
};

}  // namespace vq
