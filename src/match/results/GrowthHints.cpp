#include "match/results/GrowthHints.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"

namespace vq {

namespace {

bool HasLevelUpToSpare(int hero) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
    const DataManager& data = DataManager::I();
    return ConfigDataManager::Hero(hero).isShowUpgrade() && prices.GetCostUpgrade(hero).GetCoin().value < data.zeni() &&
           prices.GetFragmentUpgrade(hero) < data.GetFragment(hero);
}

bool CanAffordUnlock(int hero) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
    const DataManager& data = DataManager::I();
    const Cost& fragments = prices.GetFragmentUnlock(hero);
    return prices.GetGemUnlock(hero).value <= data.diamond() ||
           (fragments.value <= data.GetFragment(hero) && fragments.LevelRequire <= GameManager::I().GetTotalLevel());
}

}  // namespace

bool CanAffordLevelUp(int hero) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
    const DataManager& data = DataManager::I();
    if (hero < 0 || !ConfigDataManager::Hero(hero).isShowUpgrade()) return false;
    if (data.GetFragment(hero) < prices.GetFragmentUpgrade(hero)) return false;
    const Cost& price = prices.GetCostUpgrade(hero).GetCoin();
    return (price.currencyType == CurrencyType::ZENIE && data.zeni() >= price.value) ||
           (price.currencyType == CurrencyType::GEM && data.diamond() >= price.value);
}

bool AnyHeroCanGrow() {
    for (int hero = 0; hero < Count(ConfigDataManager::configHeroData().records); ++hero) {
        if (ConfigDataManager::Hero(hero).getUnlocked() ? HasLevelUpToSpare(hero) : CanAffordUnlock(hero)) return true;
    }
    return false;
}

}  // namespace vq
