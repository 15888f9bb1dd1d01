#pragma once

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class Text;

/// Offers the battle pass's premium track for this season.
class PopupPremiumPass : public BaseDialog {
public:
    static void describe(Schema<PopupPremiumPass>& schema);

    void OnBuy();
    void OnBack() { Close(); }

private:
    Ref<Button> btnBuy;
    Ref<Text> txtCost;
};

}  // namespace vq
