/*
 * Carries a fragment shortage and its warning text to the dialog that shows it.
 */
#pragma once

#include <string>

#include "shell/dialogs/DialogIndex.h"
#include "shop/PopupIapParams.h"

namespace vq {

struct MessageShopViewDialogParams : DialogParams {
    // The amount held comes first and the target second, the reverse of the fields.
    MessageShopViewDialogParams(int value, int target, std::string desc)
        : value_fragment_target(target), value_fragment_current(value), desc_warning(std::move(desc)) {}

    int value_fragment_target;
    int value_fragment_current;
    std::string desc_warning;
    ShopPanel typePopupShop = ShopPanel::CHEST;
};

}  // namespace vq
