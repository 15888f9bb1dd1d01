#pragma once

#include "shell/dialogs/BaseDialog.h"
#include "shop/PopupIapParams.h"

namespace vq {

class Button;
class TabStrip;
class Text;

/// The shop: four pages behind tabs, with a dot on each tab that has something free or ready.
class PopupIAP : public BaseDialog {
public:
    static void describe(Schema<PopupIAP>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void GoToPanel(int panelNumber);
    void GoTo(ShopPanel page) { GoToPanel(static_cast<int>(page)); }
    void Back() { Close(); }

    void Update() override;
    void OnDisable() override;

private:
    void ShowPanel(int panelNumber);
    void ShowNotices();
    void FitContent();

    Ref<TabStrip> tfTab;
    Refs<Button> toggles;
    Refs<Object> panels;
    Ref<Object> tfButtonBack;
    Ref<Object> tfContent;  ///< Shrinks to fit a narrow screen.
    Ref<Text> txtTitle;
    Refs<Object> saleLooks;  ///< On the coin and gem tabs during the double-currency sale.
};

}  // namespace vq
