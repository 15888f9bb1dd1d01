#pragma once

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Text;

/// The older login gift: some coins, and the same again for a video.
class DailyLoginDialog : public BaseDialog {
public:
    static void describe(Schema<DailyLoginDialog>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnX2Rward();

private:
    /// `times` is how often the gift has been paid with this.
    void Pay(int times);

    int reward_daily = 200;
    Ref<Object> btnVideo;
    Ref<Text> txtReward;
};

}  // namespace vq
