/*
 * Finds the price row for a hero by joining the price table with the hero's stored level and
 * grade.
 */
#include "data/tables/ConfigUpgradeHero.h"

#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"

namespace vq {

void Cost::describe(Schema<Cost>& schema) {
    VQ_FIELDS(LevelRequire, value, currencyType);
}

void CostUpgrade::describe(Schema<CostUpgrade>& schema) {
    VQ_FIELDS(cost);
}

void ConfigUpgradeHeroRecord::describe(Schema<ConfigUpgradeHeroRecord>& schema) {
    VQ_FIELDS(LevelRankUp, upgradeCosts, gem_unlock, fragment_unlock);
}

void ConfigUpgradeHero::describe(Schema<ConfigUpgradeHero>& schema) {
    VQ_FIELDS(records);
}

// With 10 levels per grade, a hero at level 12 whose grade has the value 3 is priced by row 12 +
// 10 * 2 = 32.
int ConfigUpgradeHeroRecord::GetTrueLevel(int idHero) const {
    const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
    return hero.getLevel() + LevelRankUp * (int(hero.getRank()) - 1);
}

int ConfigUpgradeHeroRecord::GetFragmentUpgrade(int idHero) const {
    return upgradeCosts.at(ConfigDataManager::Hero(idHero).getLevel()).GetFragment().value;
}

// Levels outside the table use its first or last row. With no rows the index becomes 0, and at()
// throws.
const CostUpgrade& ConfigUpgradeHeroRecord::GetCostUpgradeAtLevel(int level) const {
    return upgradeCosts.at(std::max(0, std::min(level, Count(upgradeCosts) - 1)));
}

}  // namespace vq
