/*
 * Gives access to the configuration tables, each through a static accessor that names its asset.
 * Start-up goes through Init, which calls every accessor once before it lets the game continue.
 */
#include "data/tables/ConfigDataManager.h"

#include "platform/resources/Asset.h"
#include "platform/resources/Content.h"

namespace vq {

VQ_COMPONENT(ConfigDataManager);

void ConfigHeroData::describe(Schema<ConfigHeroData>& schema) {
    VQ_FIELDS(records);
}

void ConfigDataManager::Init(const Action& callback) {
    // The results are dropped on purpose: the calls are here so that a table that fails to load
    // throws now, and not at its first use later. A new table needs its call in this list too.
    try {
        configBattleMap();
        configFighterNPC();
        configHeroData();
        configHeroUpgrade();
        configAI();
        configGameMode();
        configDailyMission();
        configTalentData();
    } catch (const ContentError& error) {
        LogFault("The game cannot start without this table: {}", error.what());
        // The first failure ends the loading: the tables after it are not tried, and the callback
        // does not run.
        return;
    }
    // This stands outside the try block, so a ContentError thrown by the callback is not reported
    // as a missing table.
    callback();
}

const ConfigBattleMap& ConfigDataManager::configBattleMap() {
    return SharedAsset<ConfigBattleMap>("DataTable/ConfigBattleMap");
}

const ConfigFighter& ConfigDataManager::configFighterNPC() {
    return SharedAsset<ConfigFighter>("DataTable/ConfigFighter");
}

const ConfigHeroData& ConfigDataManager::configHeroData() {
    return SharedAsset<ConfigHeroData>("DataTable/ConfigHeroData");
}

const ConfigUpgradeHero& ConfigDataManager::configHeroUpgrade() {
    return SharedAsset<ConfigUpgradeHero>("DataTable/ConfigHeroUpgrade");
}

const ConfigAI& ConfigDataManager::configAI() {
    return SharedAsset<ConfigAI>("DataTable/ConfigAI");
}

const ConfigGameMode& ConfigDataManager::configGameMode() {
    return SharedAsset<ConfigGameMode>("DataTable/ConfigGameMode");
}

const ConfigDailyMission& ConfigDataManager::configDailyMission() {
    return SharedAsset<ConfigDailyMission>("DataTable/ConfigDailyMission");
}

const ConfigTalentData& ConfigDataManager::configTalentData() {
    return SharedAsset<ConfigTalentData>("DataTable/ConfigTalentData");
}

}  // namespace vq
