#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "shell/dialogs/BaseDialog.h"

namespace vq {

/// An older notice of gems received, which no screen opens.
class BuyDiamondDialog : public BaseDialog {
public:
    static void describe(Schema<BuyDiamondDialog>& schema) {
        schema.Base<BaseDialog>();
        VQ_FIELDS(LBL_DIAMOND);
        VQ_HANDLERS(OnOK);
    }

    void OnOK() { Close(); }

private:
    Ref<Text> LBL_DIAMOND;
};

VQ_COMPONENT(BuyDiamondDialog);

}  // namespace vq
