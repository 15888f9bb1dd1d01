#pragma once

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class Image;

/// Says that fragments are missing, and leads to the two places that give them: the chests and the converter.
class MessageShopViewDialog : public BaseDialog {
public:
    static void describe(Schema<MessageShopViewDialog>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnOpenChest();
    void OnOpenConvert();
    void OnBack();

private:
    Ref<Text> msg;
    Ref<Text> txtValue;
    Ref<Image> imgProgress;
    Ref<Object> objChestNote;  ///< A chest can be opened now.
    Ref<Button> btnBack;
    Ref<Button> btnOK;
    Ref<Button> btnConvert;
};

}  // namespace vq
