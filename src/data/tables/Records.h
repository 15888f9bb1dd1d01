#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/tables/ZRDataTable.h"

/// The rows of the stage, enemy, game-mode and daily-mission tables.
namespace vq {

template <class T>
class Schema;

struct ConfigBattleMapRecord {
    static void describe(Schema<ConfigBattleMapRecord>& schema);

    int id = 0;
    std::string name;
    std::string prefab;  ///< The stage's template, under "Map/".
};

/// A computer fighter. Its position in the table is its id.
struct ConfigFighterRecord {
    static void describe(Schema<ConfigFighterRecord>& schema);

    std::string name_show;
    ERank rank = ERank::e;
    std::string skin_name;
    std::string level_data;  ///< Stat assets, each "CharacterInfo/AI_<name>", with commas between.

    std::vector<std::string> GetLevelData() const;
    /// `name_show` in the player's language: the text of "Fighter.<skin_name>" where the interface table has one.
    std::string ShownName() const;
};

/// Found by the key mode + difficulty x 4.
struct ConfigGameModeRecord {
    static void describe(Schema<ConfigGameModeRecord>& schema);

    int id = 0;
    std::string name;
    int reward = 0;
    int limit_time = 0;
    std::string trainer_img;
    std::string rule;
    int difficult = 0;

    static int Key(GameMode mode, GameDifficult difficulty) { return int(mode) + int(difficulty) * 4; }
    GameDifficult GetGameDifficult() const { return static_cast<GameDifficult>(difficult); }
};

struct GiftItem {
    static void describe(Schema<GiftItem>& schema);

    CurrencyType itemType = CurrencyType::ZENIE;
    int value = 0;
    int itemLevel = 0;  ///< The kind of a stone; -1 draws a common one.
};

struct ConfigDailyMissionRecord {
    using TypeMission = vq::TypeMission;

    /// Where a mission's go button leads.
    enum class EView {
        CASINO,
        CONVERT,
        HEROES,
        TOURNAMENT,
        CAMPAIGN,
        CHEST,
        COIN,
        LIFE,
        GEM,
        ONLINE_REWARD,
        FREE_REWARD,
        SPLIT,
        MERGE,
    };

    static void describe(Schema<ConfigDailyMissionRecord>& schema);

    EView eView = EView::CASINO;
    TypeMission idMission = TypeMission::STORY_MODE_NORMAL;
    std::string desciption;  ///< A localization key; "{0}" in its text is the target.
    int target = 0;
    int reward = 0;  ///< Medals, and as many coins or gems when the type is one of those.
    CurrencyType reward_type = CurrencyType::ZENIE;
};

struct ConfigBattleMap : ZRDataTable<ConfigBattleMapRecord> {
    static void describe(Schema<ConfigBattleMap>& schema);
};

struct ConfigFighter : ZRDataTable<ConfigFighterRecord> {
    static void describe(Schema<ConfigFighter>& schema);
};

struct ConfigGameMode : ZRDataTable<ConfigGameModeRecord> {
    static void describe(Schema<ConfigGameMode>& schema);
};

struct ConfigDailyMission : ZRDataTable<ConfigDailyMissionRecord> {
    static void describe(Schema<ConfigDailyMission>& schema);

    std::vector<GiftItem> dailyTaskRewards;  ///< The progress chests.
};

}  // namespace vq
