#pragma once

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Text;

/// The refill dialog: energy for gems or for a video.
class PopupLife : public BaseDialog {
public:
    static void describe(Schema<PopupLife>& schema);

    void WalkIn() override;
    void Update() override { OnRefresh(); }

    void OnGem();
    void OnFree();
    void OnBack();

private:
    void OnRefresh();
    void OnVideoEnded(bool rewarded);
    void Refill() const;

    Ref<Object> tfDogtag;  ///< Where the energy icons fly from.
    Ref<Text> txtDescription;
    Ref<Text> txtRemaining;
};

}  // namespace vq
