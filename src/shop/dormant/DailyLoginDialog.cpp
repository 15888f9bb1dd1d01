/*
 * Pays a login gift as soon as the dialog is set up, and once more if a video ends with a reward.
 * Both go through Pay, which also brings the text and the button up to date.
 */
#include "shop/dormant/DailyLoginDialog.h"

#include "data/player/DataManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/services/AdsManager.h"

namespace vq {

VQ_COMPONENT(DailyLoginDialog);

void DailyLoginDialog::describe(Schema<DailyLoginDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(reward_daily, btnVideo, txtReward);
    VQ_HANDLERS(OnX2Rward);
}

void DailyLoginDialog::Setup(std::shared_ptr<DialogParams> params) {
    BaseDialog::Setup(std::move(params));
    Pay(1);
}

void DailyLoginDialog::OnX2Rward() {
    PlayClick();
    AdsManager::I().ShowRewardBasedVideo("DailyGift", {this, [this](bool rewarded) {
                                                           if (rewarded) Pay(2);
                                                       }});
}

void DailyLoginDialog::Pay(int times) {
    // Each call adds one gift, while the text shows the total: Pay(1) adds 200 and shows 200, then
    // Pay(2) adds another 200, shows 400 and hides the button.
    DataManager::I().AddZeni(reward_daily, "DailyLoginDialog");
    txtReward->SetText(ToText(reward_daily * times));
    SetActive(btnVideo, times == 1);
}

}  // namespace vq
