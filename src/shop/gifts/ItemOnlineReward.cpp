/*
 * Runs one slot of the online gifts, as a small state machine. The page sets the state through
 * OnShow, and OnUpdate turns a finished countdown into a gift to collect. Collecting then takes
 * one of two paths: OnCollect moves the shared counter and restarts the clock, while
 * OnCollectVideo marks only the twin as taken and leaves the clock alone. Both end in
 * MarkCollected.
 */
#include "shop/gifts/ItemOnlineReward.h"

#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "data/time/TrueTime.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/RewardCard.h"
#include "shell/services/AdsManager.h"
#include "shop/gifts/GiftRules.h"

namespace vq {
namespace {

constexpr const char* kSource = "ItemOnlineReward";
constexpr int kCoinsPerChapter = 500;
constexpr int kGemsPerChapter = 20;

}  // namespace

VQ_COMPONENT(ItemOnlineReward);

void ItemOnlineReward::describe(Schema<ItemOnlineReward>& schema) {
    VQ_FIELDS(currencyType, baseValue, card, looks, txtTimers);
    VQ_HANDLERS(OnCollect, OnCollectVideo);
}

int ItemOnlineReward::Value() const {
    const int growth = currencyType == CurrencyType::ZENIE ? kCoinsPerChapter
                       : currencyType == CurrencyType::GEM ? kGemsPerChapter
                                                           : 0;
    // With a baseValue of 100 at chapter 2, coins give 100 + 2 * 500 = 1100 and gems 100 + 2 * 20
    // = 140; other kinds stay at 100.
    return baseValue + DataManager::I().MapCurrent() * growth;
}

void ItemOnlineReward::OnShow(ItemState state) {
    itemState = state;
    card->Show(Gift());
    // The state's number is the index, so looks must follow the order of ItemState: COLLECTED
    // first, WAIT_COUNTDOWN last.
    ShowOnly(looks, static_cast<int>(state));
    OnUpdate();
}

void ItemOnlineReward::OnUpdate() {
    // Only a counting slot reads the clock; the others take the full 240 seconds and show 04:00.
    // That also ends the mutual calls with OnShow: once the state is WAIT_COLLECT, left is 240 and
    // cannot lead back there.
    const int left = itemState == ItemState::TIMER_COUNTDOWN ? SecondsToOnlineGift() : kSecondsPerOnlineGift;
    if (left <= 0) return OnShow(ItemState::WAIT_COLLECT);
    for (const Ref<Text>& timer : txtTimers) {
        // For example, 125 seconds read 02:05.
        if (timer->IsLive()) timer->SetText(Format("{0:00}:{1:00}", left / 60, left % 60));
    }
}

void ItemOnlineReward::OnCollect(int ID) {
    PlayClick();
    if (itemState != ItemState::WAIT_COLLECT) return;
    // The counters move first: the grant makes the page refresh its slots from them.
    DataManager::I().saveData.get_online_reward_counter = ID;
    // Starts the wait for the next gift from the beginning; otherwise that gift would be ready at
    // once.
    TrueTime::main().OnResetTimeGetRewardOnline();
    const bool isKey = currencyType == CurrencyType::KEY_EPIC || currencyType == CurrencyType::KEY_COMMON;
    // Keys go out without the bonus offer.
    GiveGift(Gift(), kSource, !isKey);
    MarkCollected();
}

void ItemOnlineReward::OnCollectVideo(int ID) {
    PlayClick();
    if (itemState != ItemState::WAIT_COLLECT) return;
    // The state is tested again when the video ends, because a refresh may have changed it in the
    // meantime.
    AdsManager::I().ShowRewardBasedVideo(kSource, {this, [this, ID](bool rewarded) {
                                                       if (rewarded && itemState == ItemState::WAIT_COLLECT)
                                                           ReleaseTwin(ID);
                                                   }});
}

void ItemOnlineReward::ReleaseTwin(int ID) {
    ++DataManager::I().saveData.get_online_reward_counter_video;
    // The page's next twin stays locked until this mark is 1.
    daily::OnlineRewardTaken(ID).Set(1);
    GiveGift(Gift(), kSource, false);
    MarkCollected();
}

void ItemOnlineReward::MarkCollected() {
    DataManager::I().UpdateDailyMission(TypeMission::ONLINE_GIFT, 1);
    // Set directly, so the slot shows as collected even if the grant caused no refresh.
    OnShow(ItemState::COLLECTED);
}

}  // namespace vq
