#pragma once

#include <string>

#include "platform/storage/Preferences.h"

namespace vq {

/// An integer preference that the daily reset puts back to its default.
struct DailyCounter {
    std::string key;
    int byDefault = 0;

    int Get() const { return Prefs().GetInt(key, byDefault); }
    void Set(int value) const { Prefs().SetInt(key, value); }
    void Add(int amount) const { Set(Get() + amount); }
    void Reset() const { Set(byDefault); }
};

/// The counters of a game day. The screens that count them take their keys from here.
namespace daily {

inline constexpr int kMissionChests = 5;
inline constexpr int kChapterOffers = 10;
inline constexpr int kFreeGifts = 4;
inline constexpr int kOnlineRewards = 5;

inline DailyCounter MissionChestTaken(int chest) {
    return {"mission.complete.id" + std::to_string(chest)};
}
inline DailyCounter MissionsClaimed() {
    return {"mission.all"};
}

// Showings of each offer that are left.
inline DailyCounter RemoveAdsOffers() {
    return {"counter.removeads", 3};
}
inline DailyCounter MoneyOffers() {
    return {"counter.money", 3};
}
inline DailyCounter ChapterOffers(int chapter) {
    return {"counter.chapter." + std::to_string(chapter), 3};
}
inline DailyCounter SuperSaleBudget() {
    return {"counter.supersale", 50};
}
inline DailyCounter ComboPackOffers() {
    return {"counter.combopack", 30};
}

// What has been used today.
inline DailyCounter VideoSpins() {
    return {"remaining.spin"};
}
inline DailyCounter VideoDoublings() {
    return {"remaining.x2"};
}
inline DailyCounter FreeSpinsAfterFights() {
    return {"remaining.freespin"};
}
/// Gifts 2 and 3 take more than a day, and keep their count until it is complete.
inline DailyCounter FreeGiftProgress(int gift) {
    return {"freegift_" + std::to_string(gift)};
}
inline DailyCounter FreeGiftVideos(int gift) {
    return {"daily_freegift_" + std::to_string(gift)};
}
inline DailyCounter FreeWheelSpin() {
    return {"casinoview.free.today"};
}
inline DailyCounter FreeEnergyRefills() {
    return {"remainning.life"};
}
inline DailyCounter OnlineRewardTaken(int slot) {
    return {"onlinereward.itemonline" + std::to_string(slot)};
}

void ResetCounters();

}  // namespace daily

}  // namespace vq
