#pragma once

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class ItemOnlineReward;
class Text;

/// The page of online-time gifts: one more every four minutes of play, the first few with a twin for a video.
class NoelGiftDialog : public BaseDialog {
public:
    static void describe(Schema<NoelGiftDialog>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void WalkIn() override;
    void WalkOut() override;
    void Update() override;

    void ItemRefresh();
    void OnBack() { Close(); }
    void OnShowGems();
    void OnShowCoins();

private:
    Refs<ItemOnlineReward> itemOnlineRewards;
    Refs<ItemOnlineReward> itemOnlineRewardsVideo;
    Ref<Text> txtTimer;
};

}  // namespace vq
