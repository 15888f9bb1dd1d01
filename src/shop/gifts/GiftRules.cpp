/*
 * Decides when timed gifts and video gifts are waiting, and passes gifts on to the reward dialog;
 * the answers are worked out from the counters on each call.
 */
#include "shop/gifts/GiftRules.h"

#include "data/match/GameManager.h"
#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "data/time/TrueTime.h"
#include "shop/rewards/RewardDialogParams.h"

namespace vq {
namespace {

constexpr int kLastOnlineGift = 10;
constexpr int kVideosADay[daily::kFreeGifts] = {5, 3, 5, 5};

}  // namespace

int SecondsToOnlineGift() {
    // After 100 seconds 140 are left; after 250 the result is -10, which counts as ready.
    return kSecondsPerOnlineGift - TrueTime::main().time_get_online_reward;
}

bool IsOnlineGiftWaiting() {
    // Once the counter reaches 10 nothing waits any more, however long the play.
    return SecondsToOnlineGift() <= 0 && DataManager::I().get_online_reward_counter() < kLastOnlineGift;
}

bool AreVideoGiftsWaiting() {
    for (int gift = 0; gift < daily::kFreeGifts; ++gift) {
        // One gift at its cap settles it: counts of 0, 3, 0 and 0 give false, because the second
        // cap is 3.
        if (daily::FreeGiftVideos(gift).Get() >= kVideosADay[gift]) return false;
    }
    return true;
}

void GiveGift(Reward gift, const std::string& source, bool offerBonus) {
    // Drawn anew on each call, replacing any id the caller set; other kinds keep theirs.
    if (gift.kind == CurrencyType::STONE) gift.id = GameManager::I().RandomStoneCommon();
    ShowReward(gift, source, offerBonus);
}

}  // namespace vq
