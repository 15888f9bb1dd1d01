#pragma once

#include "data/SingletonMono.h"
#include "data/tables/ConfigAI.h"
#include "data/tables/ConfigTalentData.h"
#include "data/tables/ConfigUpgradeHero.h"
#include "data/tables/HeroDataRecord.h"
#include "data/tables/Records.h"
#include "platform/core/Event.h"

namespace vq {

/// A row's position is the hero's id.
struct ConfigHeroData : ZRDataTable<HeroDataRecord> {
    static void describe(Schema<ConfigHeroData>& schema);
};

/// Loads the eight configuration tables, which stay as they are for the rest of the run.
class ConfigDataManager : public SingletonMono<ConfigDataManager> {
public:
    static constexpr float DelayButtonChangeHero = 5.0f;
    static constexpr int Reward3vs3Count = 3;
    static constexpr int Reward3vs3Rate = 30;

    /// Runs `callback` once every table is there. One that cannot be loaded is logged, and ends the start-up.
    void Init(const Action& callback);

    static const ConfigBattleMap& configBattleMap();
    static const ConfigFighter& configFighterNPC();
    static const ConfigHeroData& configHeroData();
    static const ConfigUpgradeHero& configHeroUpgrade();
    static const ConfigAI& configAI();
    static const ConfigGameMode& configGameMode();
    static const ConfigDailyMission& configDailyMission();
    static const ConfigTalentData& configTalentData();

    static const HeroDataRecord& Hero(int id) { return configHeroData().records.at(id); }
    static const ConfigFighterRecord& Enemy(int id) { return configFighterNPC().records.at(id); }
    static const ConfigUpgradeHeroRecord& HeroPrices() { return configHeroUpgrade().records.at(0); }
    /// A talent's value at the player's level.
    static float Talent(ETalent talent) { return configTalentData().GetTalentValue(talent); }
};

}  // namespace vq
