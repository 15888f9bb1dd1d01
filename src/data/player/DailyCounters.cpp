/*
 * Puts the day's preference counters back to their defaults, which is 0 for counts of use and a
 * starting stock for offers.
 */
#include "data/player/DailyCounters.h"

#include <array>

namespace vq::daily {

namespace {

void ResetFreeGifts() {
    // 0 means the progress starts over daily. Gift 2 keeps a count of 3 but resets at 5; gift 3
    // keeps 19 and resets at 20.
    constexpr std::array kCompleteAt{0, 0, 5, 20};
    for (int gift = 0; gift < kFreeGifts; ++gift) {
        FreeGiftVideos(gift).Reset();
        if (kCompleteAt[gift] == 0 || FreeGiftProgress(gift).Get() >= kCompleteAt[gift]) FreeGiftProgress(gift).Reset();
    }
}

}  // namespace

void ResetCounters() {
    for (const DailyCounter& counter :
         {MissionsClaimed(), RemoveAdsOffers(), MoneyOffers(), SuperSaleBudget(), ComboPackOffers(), VideoSpins(),
          VideoDoublings(), FreeSpinsAfterFights(), FreeWheelSpin(), FreeEnergyRefills()}) {
        counter.Reset();
    }
    for (int chest = 0; chest < kMissionChests; ++chest) MissionChestTaken(chest).Reset();
    for (int chapter = 0; chapter < kChapterOffers; ++chapter) ChapterOffers(chapter).Reset();
    for (int slot = 0; slot < kOnlineRewards; ++slot) OnlineRewardTaken(slot).Reset();
    ResetFreeGifts();
}

}  // namespace vq::daily
