#pragma once

#include <string_view>

#include "data/Enums.h"
#include "data/SingletonMono.h"
#include "data/player/BattlePass.h"
#include "data/player/CampaignProgress.h"
#include "data/player/GameSaveData.h"
#include "data/player/OwedRewards.h"
#include "data/player/PlayerSwitches.h"
#include "data/player/Talents.h"
#include "data/player/Tournament.h"
#include "platform/core/Event.h"

namespace vq {

/// Owns the player's state and stores every change at once. The holdings, the missions and the daily reset are
/// here; each other subject is a base.
class DataManager : public SingletonMono<DataManager>,
                    public PlayerSwitches,
                    public CampaignProgress,
                    public Tournament,
                    public Talents,
                    public BattlePass,
                    public OwedRewards {
public:
    static constexpr const char* kSaveKey = "SAVE_GAME_DATA";
    /// The `location` of gains that are not reported.
    static constexpr const char* kCheat = "cheat";

    bool firstLaunch = false;
    GameSaveData saveData;
    /// Raised after any change to what the player holds, energy included.
    Event<> OnItemChange;
    Event<> OnDailyQuestUpdate;

    /// Loads the save record and the side records. The tables must be loaded.
    void Init(const Action& callback);
    void SaveGameData();

    int zeni() const { return saveData.zeni; }
    int diamond() const { return saveData.diamond; }
    int commonkey() const { return saveData.commonkey; }
    int epickey() const { return saveData.epickey; }
    int ticket_spin() const { return saveData.ticket_spin; }
    /// An unknown kind reads as kind 0.
    int GetStone(int id) const;
    int GetFragment(int index_hero) const;
    /// What the player holds and what is owed to them but not yet paid. The draws and the hints that follow a
    /// result go by these, for the result's order would have paid it by then; spending goes by what is held.
    int CountedZeni() const;
    int CountedDiamond() const;
    int CountedFragments(int index_hero) const;
    int get_online_reward_counter() const { return saveData.get_online_reward_counter; }
    int get_online_reward_counter_video() const { return saveData.get_online_reward_counter_video; }
    int totalAdsWatched() const { return saveData.totalAdsWatched; }
    int totalIapPurchased() const { return saveData.totalIapPurchased; }
    bool isUnlockAds() const { return saveData.isUnlockAds; }
    bool isGetFreeVideoReward() const { return saveData.isGetFreeVideoReward; }

    // Nothing here tests the balance: the caller does. `location` names the cause, for analytics.
    void AddZeni(int value, std::string_view location);
    void SpendZeni(int value, std::string_view location);
    void AddDiamond(int value, std::string_view location);
    void SpendDiamond(int value, std::string_view location);
    void AddEpicKey(int value, std::string_view location);
    void SpendEpicKey(int value, std::string_view location);
    void AddCommonKey(int value, std::string_view location);
    void SpendCommonKey(int value, std::string_view location);
    void AddTicketSpin(int value, std::string_view location);
    void SpendTicketSpin(int value, std::string_view location);
    void AddFreeRevival(int value, std::string_view location);
    void SpendFreeRevival(std::string_view location);
    void EarnStone(int id, int value, std::string_view location);
    void SpendStone(int id, int value, std::string_view location);
    /// A negative value spends.
    void AddFragment(int index_hero, int value, std::string_view location);
    /// Does nothing: a hero becomes owned through its own record.
    void UnlockNewCharacter(CurrencyType /*type*/, int /*price*/, std::string_view /*name*/, int /*index_hero*/) {}
    void AddAdReward();
    void UnlockAds();
    void LockAds();

    const DailyTaskData& GetDailyMission(TypeMission taskID);
    void UpdateDailyMission(TypeMission taskID, int num);
    void ClaimedDailyMission(TypeMission taskID);

    /// Starts a new game day if the last one has run out, and answers whether it did.
    bool CheckResetNewDay();
    /// Clears the missions, without storing the record.
    void ResetDailyTask(bool newday);

private:
    void Change(int& holding, std::int64_t amount);
    void Earn(int& holding, std::string_view item, int value, std::string_view location);
    void Spend(int& holding, std::string_view item, int value, std::string_view location);
};

}  // namespace vq
