#pragma once

#include <vector>

#include "data/Enums.h"
#include "data/tables/ZRDataTable.h"

namespace vq {

template <class T>
class Schema;

struct Cost {
    static void describe(Schema<Cost>& schema);

    int LevelRequire = 0;  ///< The campaign progress that it takes, counted over all chapters.
    int value = 0;
    CurrencyType currencyType = CurrencyType::ZENIE;
};

/// What one level-up costs: a price, and then a number of fragments.
struct CostUpgrade {
    static void describe(Schema<CostUpgrade>& schema);

    std::vector<Cost> cost;

    int LevelRequire() const { return GetCoin().LevelRequire; }
    const Cost& GetCoin() const { return cost.at(0); }
    const Cost& GetFragment() const { return cost.at(1); }
};

/// The prices of levelling and unlocking heroes.
struct ConfigUpgradeHeroRecord {
    static void describe(Schema<ConfigUpgradeHeroRecord>& schema);

    int LevelRankUp = 10;  ///< Each grade above D prices a hero this many levels higher.
    std::vector<CostUpgrade> upgradeCosts;
    std::vector<Cost> gem_unlock;
    std::vector<Cost> fragment_unlock;

    /// The row that prices a hero's next level.
    int GetTrueLevel(int idHero) const;
    const CostUpgrade& GetCostUpgrade(int idHero) const { return upgradeCosts.at(GetTrueLevel(idHero)); }
    /// The fragments for a hero's next level. They go by the level alone, whatever the grade.
    int GetFragmentUpgrade(int idHero) const;
    const CostUpgrade& GetCostUpgradeAtLevel(int level) const;
    const Cost& GetGemUnlock(int idHero) const { return gem_unlock.at(idHero); }
    const Cost& GetFragmentUnlock(int idHero) const { return fragment_unlock.at(idHero); }
};

/// The first row serves every hero.
struct ConfigUpgradeHero : ZRDataTable<ConfigUpgradeHeroRecord> {
    static void describe(Schema<ConfigUpgradeHero>& schema);
};

}  // namespace vq
