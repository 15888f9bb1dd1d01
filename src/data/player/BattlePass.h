#pragma once

#include <array>
#include <vector>

#include "data/GameConfig.h"

namespace vq {

/// One season of the battle pass.
struct BattlePassData {
    bool isUnlock = false;
    bool isBuyPass = false;  ///< The premium track is open.
    int day = 0;
    int progress = GameConfig::BATTLE_PASS_PROGRESS_GIFT;  ///< Medals of this season.
    int dailyProgress = 0;                                 ///< Medals of today.
    std::vector<int> tasksInDay;
    std::array<bool, kBattlePassNodes> isPassClaims{};
    std::array<bool, kBattlePassNodes> isFreeClaims{};
    bool isFirstView = true;  ///< The screen has news to show once.

    /// Starts a new season. An unlocked pass stays unlocked.
    void Reset();

    bool IsSound() const { return day >= 0 && progress >= 0 && dailyProgress >= 0; }
    bool operator==(const BattlePassData&) const = default;
};

/// The part of `DataManager` that keeps the battle pass. Every change is stored. `id` is a node of a track.
class BattlePass {
public:
    static constexpr const char* battlePassKey = "morvask.battlepass.data";

    BattlePassData battlePassData;

    void LoadBattlePassData();
    void SaveBattlePassData();

    bool IsUnlockBattlePass() const { return battlePassData.isUnlock; }
    bool IsBuyBattlePass() const { return battlePassData.isBuyPass; }
    int BattlePassDay() const { return battlePassData.day; }
    int BattlePassDailyProgress() const { return battlePassData.dailyProgress; }
    int GetBattlePassProgress() const { return battlePassData.progress; }

    void UnlockBattlePass();
    void OnBuyBattlePass();
    void AddBattlePassProgress(int value);
    /// Adds one medal to an unlocked pass, and tells the current screen.
    void AddBattlePassProgress();
    /// Counts medals for today and for the season, each up to its own cap.
    void AddBattlePassDailyProgress(int value);

    bool CanClaimBattlePass(int id) const;
    bool isClaimedBattlePass(int id) const;
    bool isClaimedBattleFree(int id) const;
    void ClaimBattlePass(int id);
    void ClaimBattleFree(int id);

    /// True once a day: asking clears it.
    bool IsFirstViewBattlePass();
    void OnNewDayBattlePass();
};

}  // namespace vq
