/*
 * Names, type by type, the fields that rows and tables hand to their schema, and derives two
 * values from a fighter row's raw text: its stat assets and the name to show. A table lists
 * `records` and leaves the columns to the row type's own `describe`; the daily missions add their
 * chest rewards.
 */
#include "data/tables/Records.h"

#include "platform/core/Strings.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"

namespace vq {

void ConfigBattleMapRecord::describe(Schema<ConfigBattleMapRecord>& schema) {
    VQ_FIELDS(id, name, prefab);
}

void ConfigFighterRecord::describe(Schema<ConfigFighterRecord>& schema) {
    VQ_FIELDS(name_show, rank, skin_name, level_data);
}

std::vector<std::string> ConfigFighterRecord::GetLevelData() const {
    // The pieces are views, so the return builds strings of its own from them, and the result does
    // not depend on the row's text staying alive.
    const std::vector<std::string_view> names = Split(level_data, ",");
    return {names.begin(), names.end()};
}

std::string ConfigFighterRecord::ShownName() const {
    return LocalizeOr("Fighter." + skin_name, name_show);
}

void ConfigGameModeRecord::describe(Schema<ConfigGameModeRecord>& schema) {
    VQ_FIELDS(id, name, reward, limit_time, trainer_img, rule, difficult);
}

void GiftItem::describe(Schema<GiftItem>& schema) {
    VQ_FIELDS(itemType, value, itemLevel);
}

void ConfigDailyMissionRecord::describe(Schema<ConfigDailyMissionRecord>& schema) {
    VQ_FIELDS(eView, idMission, desciption, target, reward, reward_type);
}

void ConfigBattleMap::describe(Schema<ConfigBattleMap>& schema) {
    VQ_FIELDS(records);
}

void ConfigFighter::describe(Schema<ConfigFighter>& schema) {
    VQ_FIELDS(records);
}

void ConfigGameMode::describe(Schema<ConfigGameMode>& schema) {
    VQ_FIELDS(records);
}

void ConfigDailyMission::describe(Schema<ConfigDailyMission>& schema) {
    VQ_FIELDS(records, dailyTaskRewards);
}

}  // namespace vq
