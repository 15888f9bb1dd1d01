#pragma once

#include <array>
#include <map>

#include "data/GameConfig.h"
#include "platform/device/DateTime.h"

namespace vq {

/// Today's progress on one mission.
struct DailyTaskData {
    int number = 0;
    bool isClaimed = false;

    bool operator==(const DailyTaskData&) const = default;
};

/// The save record: what the player holds, and the day's counters. A new one is a new player's.
struct GameSaveData {
    GameSaveData();

    int codeVersion = 0;
    std::array<int, kStoneKinds> stones{};
    bool isGetFreeVideoReward = false;
    bool isUnlockAds = false;
    int get_online_reward_counter = -1;        ///< The last online-time reward taken today.
    int get_online_reward_counter_video = -1;  ///< The last of those doubled by a video.
    int freeRevival = 0;
    int commonkey = 0;
    int epickey = 0;
    int ticket_spin = 0;
    int zeni = 0;     ///< Coins.
    int diamond = 0;  ///< Gems.
    bool buffgold = false;
    int dayLogin = 0;
    int playedDay = 0;  ///< Daily resets so far.
    int ratingCounter = 0;
    int rewardVideoView = 0;
    bool doubleDailyTaskReward = false;
    bool refreshDailyTaskReward = false;
    int dailyDiamondRemain = 0;
    int hero1AdsWatched = 0;
    int hero2AdsWatched = 0;
    int hero3AdsWatched = 0;
    int hero4AdsWatched = 0;
    int totalAdsWatched = 0;                 ///< Rewarded videos today.
    int totalIapPurchased = 0;               ///< Offers granted so far.
    std::map<int, DailyTaskData> dailyTask;  ///< By `TypeMission`.
    int lastHeroChoose = 0;
    DateTime lastLogin;  ///< When the missions were last reset.
    DateTime lastFreeCasino;
    DateTime starterPackTime;

    bool operator==(const GameSaveData&) const = default;
};

}  // namespace vq
