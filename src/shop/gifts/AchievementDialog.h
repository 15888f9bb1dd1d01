#pragma once

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class FreeGiftItem;
class Text;

/// The page of gifts for videos; also a dialog by itself.
class AchievementDialog : public BaseDialog {
public:
    static void describe(Schema<AchievementDialog>& schema);

    void WalkIn() override;
    void Update() override;
    void OnBack() { Close(); }

private:
    Refs<FreeGiftItem> freeGifts;
    Ref<Text> txtTimer;
};

}  // namespace vq
