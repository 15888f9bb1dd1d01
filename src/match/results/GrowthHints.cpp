#include "match/results/GrowthHints.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"

namespace vq {

namespace {

// The hints count what a result has owed and not yet paid: its coins may still be flying, and its card turning.

/// Only coins and gems count: a price in spin tickets is paid at the wheel.
bool CanPay(const Cost& price) {
    const DataManager& data = DataManager::I();
    if (price.currencyType == CurrencyType::ZENIE) return data.CountedZeni() >= price.value;
    return price.currencyType == CurrencyType::GEM && data.CountedDiamond() >= price.value;
}

bool HasLevelUpToSpare(int hero) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
    const DataManager& data = DataManager::I();
    return ConfigDataManager::Hero(hero).isShowUpgrade() &&
           prices.GetCostUpgrade(hero).GetCoin().value < data.CountedZeni() &&
           prices.GetFragmentUpgrade(hero) < data.CountedFragments(hero);
}

bool CanAffordUnlock(int hero) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
    if (CanPay(prices.GetGemUnlock(hero))) return true;
    const Cost& fragments = prices.GetFragmentUnlock(hero);
    return DataManager::I().CountedFragments(hero) >= fragments.value &&
           GameManager::I().GetTotalLevel() >= fragments.LevelRequire;
}

bool AnyHeroCan(bool (*levelUp)(int hero)) {
    for (int hero = 0; hero < Count(ConfigDataManager::configHeroData().records); ++hero) {
        if (ConfigDataManager::Hero(hero).getUnlocked() ? levelUp(hero) : CanAffordUnlock(hero)) return true;
    }
    return false;
}

}  // namespace

bool CanAffordLevelUp(int hero) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
    if (hero < 0 || !ConfigDataManager::Hero(hero).isShowUpgrade()) return false;
    return InRange(prices.GetTrueLevel(hero), prices.upgradeCosts) &&
           DataManager::I().CountedFragments(hero) >= prices.GetFragmentUpgrade(hero) &&
           CanPay(prices.GetCostUpgrade(hero).GetCoin());
}

bool isTutorialShop() {
    return AnyHeroCan(CanAffordLevelUp);
}

bool AnyHeroCanGrow() {
    return AnyHeroCan(HasLevelUpToSpare);
}

}  // namespace vq
