/*
 * Draws the free-video button from a countdown, and turns a watched video into a reward and a
 * fresh countdown. PlayFreeVideo does not look at the countdown itself, so its caller checks first
 * that the wait is over.
 */
#include "shop/store/CurrencyPage.h"

#include "data/time/CountdownTask.h"
#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/services/AdsManager.h"
#include "shop/rewards/RewardDialogParams.h"

namespace vq {

VQ_COMPONENT(CurrencyPage);

void CurrencyPage::describe(Schema<CurrencyPage>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(img_bg_btnFreeVideo, txt_btnFreeVideo, sprite_bg_normal, sprite_bg_hightlight, objDongHo2, objNoteFree);
}

void CurrencyPage::ShowFreeVideo(const CountdownTask& wait, const std::string& readyLabel) {
    const bool isWaiting = wait.IsCountDown();
    img_bg_btnFreeVideo->sprite = isWaiting ? sprite_bg_normal : sprite_bg_hightlight;
    txt_btnFreeVideo->SetText(isWaiting ? wait.GetTimer() : readyLabel);
    objDongHo2->SetActive(isWaiting);
    SetActive(objNoteFree, !isWaiting);
}

void CurrencyPage::PlayFreeVideo(std::string_view placement, CountdownTask& wait, const RewardDialogParams& prize) {
    // The answer comes after this method has returned. The prize is copied, as the caller may pass
    // a temporary, while the countdown is held by reference and must outlive the video.
    const auto onClosed = [&wait, prize](bool isRewarded) {
        if (!isRewarded) return;
        ShowReward(prize);
        wait.OnResetTimer();
    };
    AdsManager::I().ShowRewardBasedVideo(placement, {this, onClosed});
}

}  // namespace vq
