/*
 * Loads the save record into memory, counts progress on missions and starts each new game day.
 * Init has to come first, because the other methods work on saveData and write it back whole.
 * CheckResetNewDay runs the resets of counters, missions, tickets and battle pass in one go, then
 * stores the record.
 */
#include "data/player/DataManager.h"

#include "data/Saturating.h"
#include "data/player/DailyCounters.h"
#include "data/player/StoredRecord.h"
#include "data/time/CurrentUser.h"
#include "data/time/DateTimeHelper.h"
#include "data/time/TrueTime.h"
#include "platform/scene/Schema.h"

namespace vq {

namespace {

/// A text no longer than this counts as no record at all.
constexpr size_t kEmptyRecordLength = 10;

}  // namespace

VQ_COMPONENT(DataManager);

void DataManager::Init(const Action& callback) {
    // A text of 10 characters or fewer, like one that ReadRecord cannot read, leaves no record:
    // the launch counts as the first and a new player's data is used.
    const bool stored = StoredRecordText(kSaveKey).size() > kEmptyRecordLength;
    const std::optional<GameSaveData> record = stored ? ReadRecord<GameSaveData>(kSaveKey) : std::nullopt;
    firstLaunch = !record;
    saveData = record.value_or(GameSaveData{});

    LoadTournamentData();
    LoadTalentData();
    LoadBattlePassData();
    LoadOwedRewards();
    callback();
}

void DataManager::SaveGameData() {
    WriteRecord(kSaveKey, saveData);
}

const DailyTaskData& DataManager::GetDailyMission(TypeMission taskID) {
    // Looking up a mission without an entry adds a zeroed one to the map, so even this getter
    // cannot be const.
    return saveData.dailyTask[int(taskID)];
}

void DataManager::UpdateDailyMission(TypeMission taskID, int num) {
    int& number = saveData.dailyTask[int(taskID)].number;
    number = SaturatingAdd(number, num);
    OnDailyQuestUpdate();
    SaveGameData();
}

void DataManager::ClaimedDailyMission(TypeMission taskID) {
    saveData.dailyTask[int(taskID)].isClaimed = true;
    SaveGameData();
}

bool DataManager::CheckResetNewDay() {
    OnedaySchedule& day = CurrentUser::main()._OnedaySchedule;
    if (!TrueTime::IsKnown() || day.IsCountDown()) return false;

    // Medals of a claim still on their way to the panel's counter belong to the day that ends, and to its pass.
    PayAllOwed(CurrencyType::MISSION_MEDAL);
    daily::ResetCounters();
    SetIsCollectDailyGift(false);
    saveData.playedDay = SaturatingAdd(saveData.playedDay, 1);
    saveData.isGetFreeVideoReward = false;
    saveData.get_online_reward_counter = -1;
    saveData.get_online_reward_counter_video = -1;
    saveData.totalAdsWatched = 0;

    day.OnResetTimer();
    TrueTime::main().OnResetTimeGetRewardOnline();
    ResetDailyTask(true);
    SetTournamentTicket(GameConfig::MAX_TOURNAMENT_TICKET);
    SetBossModeTicket(GameConfig::MAX_BOSSMODE_TICKET);
    OnNewDayBattlePass();
    // ResetDailyTask changes saveData without storing it, so this save has to follow it.
    SaveGameData();
    return true;
}

void DataManager::ResetDailyTask(bool newday) {
    // A reset within the day keeps this mark, while the missions and the other two reward fields
    // are cleared either way.
    if (newday) saveData.refreshDailyTaskReward = false;
    saveData.doubleDailyTaskReward = false;
    saveData.rewardVideoView = 0;
    saveData.dailyTask.clear();
    saveData.lastLogin = DateTimeHelper::GetTimeNow();
}

}  // namespace vq
