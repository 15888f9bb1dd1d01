#pragma once

#include <array>

#include "data/GameConfig.h"

namespace vq {

/// A campaign win that is not yet committed, kept so that it outlives a stop of the game.
struct WinCache {
    int level = 0;
    int map = 0;
    int dif = 0;
    bool isWin = false;
    std::array<bool, kStarsPerLevel> isStars{};

    bool operator==(const WinCache&) const = default;
};

/// The part of `DataManager` that keeps campaign and 3v3 progress. `map` is a chapter, `level` a level within it,
/// `dif` the track (0 normal, 1 hard) and `st` a star.
class CampaignProgress {
public:
    void OnUnlockedLevel(int level, int dif, int map);
    /// 1 when the level is open.
    int OnGetUnlockLevel(int level, int dif, int map) const;
    void SetCompletedLevel(int level, int dif, int map);
    bool GetCompletedLevel(int level, int dif, int map) const;
    void SetStarLevel(int level, int dif, int map, int st);
    /// 1 when the star was earned.
    int GetStarLevel(int level, int dif, int map, int st) const;

    void SetCompletedMap3vs3(int map, int dif);
    bool GetCompletedMap3vs3(int map, int dif) const;
    void Add3vs3RewardCount(int map, int dif);
    int Get3vs3RewardCount(int map, int dif) const;

    /// The furthest chapter and level reached on each track.
    int MapCurrent() const;
    void SetMapCurrent(int map);
    int LevelCurrent() const;
    void SetLevelCurrent(int level);
    int MapHardCurrent() const;
    void SetMapHardCurrent(int map);
    int LevelHardCurrent() const;
    void SetLevelHardCurrent(int level);

    /// The stars counted toward the star-reward bar.
    int StarReward() const;
    void SetStarReward(int stars);

    void CacheLevelWin(const WinCache& winCache);
    /// A blank record when no win is pending.
    WinCache GetCacheLevelWin() const;
    void ClearCacheLevelWin();
};

}  // namespace vq
