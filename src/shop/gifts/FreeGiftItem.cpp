/*
 * Offers a gift for watching videos and keeps its progress in two daily counters picked by index.
 * A press starts a video unless the gift is spent; a rewarded video pays if it completes the cost,
 * then moves both counters and redraws the item. Everything shown is read from the counters, so
 * OnShow can be called at any time.
 */
#include "shop/gifts/FreeGiftItem.h"

#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/services/AdsManager.h"
#include "shop/gifts/GiftRules.h"

namespace vq {
namespace {

constexpr int kCoinsPerChapter = 1000;

}  // namespace

VQ_COMPONENT(FreeGiftItem);

void FreeGiftItem::describe(Schema<FreeGiftItem>& schema) {
    VQ_FIELDS(index, currencyItem, _Value, max_value_daily, cost, isSaveValue, txtValue, txtRemaining, txtProgress,
              imgProgress, greyWhenSpent, objAnim);
    VQ_HANDLERS(OnShowReward);
}

int FreeGiftItem::Value() const {
    // Only coins grow: a _Value of 500 at chapter 3 gives 500 + 3 * 1000 = 3500, while other
    // currencies stay at 500.
    return _Value + (currencyItem == CurrencyType::ZENIE ? DataManager::I().MapCurrent() * kCoinsPerChapter : 0);
}

bool FreeGiftItem::IsSpent() const {
    // Two separate limits: the cap on videos holds for each gift, the one on progress only for a
    // gift with isSaveValue.
    return daily::FreeGiftVideos(index).Get() >= max_value_daily ||
           (isSaveValue && daily::FreeGiftProgress(index).Get() >= cost);
}

void FreeGiftItem::OnShow() {
    const int total = daily::FreeGiftProgress(index).Get();
    for (const Ref<Image>& image : greyWhenSpent) image->grey = IsSpent();
    SetActive(objAnim, !IsSpent());
    txtValue->SetText(ToText(Value()));
    txtProgress->SetText(Format("{0}/{1}", total, cost));
    // Divided as floats, since 1 of 3 in whole numbers would leave the bar empty.
    imgProgress->fill = float(total) / float(cost);
    txtRemaining->SetText(
        Format("{0} {1}/{2}", ToUpper(Localize("Other.Watched")), daily::FreeGiftVideos(index).Get(), max_value_daily));
}

void FreeGiftItem::OnShowReward() {
    PlayClick();
    // A spent gift still clicks, but starts no video.
    if (IsSpent()) return;
    AdsManager::I().ShowRewardBasedVideo("FreeGiftItem_" + std::string(EnumName(currencyItem)),
                                         {this, &FreeGiftItem::OnVideoEnded});
}

void FreeGiftItem::OnVideoEnded(bool rewarded) {
    if (!rewarded) return;
    // The count is read before this video is added, hence cost - 1: with a cost of 3, the third
    // video finds 2 and pays.
    if (daily::FreeGiftProgress(index).Get() >= cost - 1) GiveGift({currencyItem, Value()}, "FreeGiftItem", false);
    daily::FreeGiftProgress(index).Add(1);
    daily::FreeGiftVideos(index).Add(1);
    // Last, so that the texts and the grey look include the video just counted.
    OnShow();
}

}  // namespace vq
