// The reward formulas of `GameManager`.

#include "data/Saturating.h"
#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/core/Random.h"
#include "shell/services/FirebaseRemote.h"

namespace vq {

namespace {

constexpr int kReplayCoinDivisor = 10;
constexpr int kBossGems = 5;
constexpr int kFirstWinCards = 2;
constexpr int kGemsPer3vs3Map = 50;

// One win pays half the reward, and from two on it grows by twice the reward per win. With a
// reward of 100, beating 0, 1, 2 and 3 enemies pays 0, 50, 200 and 400. The product comes before
// the division, so a reward of 5 still pays 2 for one win.
int SurvivalReward(int reward, int beaten) {
    if (beaten < 2) return beaten * reward / 2;
    return reward * (2 * beaten - 2);
}

/// Adds to `total` those of a hero's reached features that improve this option, either for itself or for all.
float AddFeatures(float total, const HeroDataRecord& hero, FeatureOption option, bool forAllHeroes) {
    const int shownLevel = hero.getLevel() + 1;
    for (const HeroDataRecord::FeatureAtLevel& feature : hero.feature_atlevel) {
        // Stopping here relies on the features being listed by rising Level_Require; one listed
        // after a higher requirement would be missed.
        if (feature.Level_Require > shownLevel) break;
        if (feature.idOption == option && feature.isAllHeroes == forAllHeroes) total += feature.percent;
    }
    return total;
}

}  // namespace

int GameManager::GetZenieReward() const {
    const auto* mode =
        ConfigDataManager::configGameMode().GetRecord(ConfigGameModeRecord::Key(gameMode, gameDifficult));
    // A mode and difficulty without a row in the table pay nothing.
    if (!mode) return 0;
    return gameMode == GameMode::SURVIVAL ? SurvivalReward(mode->reward, Count(arcadeLastEnemy)) : mode->reward;
}

int GameManager::GetCoinReward(int level, int map) const {
    const FirebaseRemote& remote = FirebaseRemote::I();
    // The 64-bit operands keep the products and the sum from overflowing int before the result is
    // narrowed.
    const int coins = Saturated(remote.base_CoinWin() + std::int64_t{map} * remote.base_CoinMapWin() +
                                std::int64_t{GetLevelCurrent(level, map)} * remote.xCoin_Win());
    // A replayed level pays a tenth, rounded down: 259 coins become 25.
    return DataManager::I().GetCompletedLevel(level, dif(), map) ? coins / kReplayCoinDivisor : coins;
}

int GameManager::GetGemReward(int level, int map) const {
    return isLevelBoss(level) && !DataManager::I().GetCompletedLevel(level, dif(), map) ? kBossGems : 0;
}

int GameManager::GetHeroReward(int level, int map) const {
    return DataManager::I().GetCompletedLevel(level, dif(), map) ? 0 : kFirstWinCards;
}

// Asking is claiming: a successful call raises the stored count for this map and track, so call it
// once per win. Maps count from 0, so map 0 pays 50 gems and map 2 pays 150.
int GameManager::GetGem3vs3Reward(int map) {
    DataManager& data = DataManager::I();
    if (Random().Range(0, 100) >= ConfigDataManager::Reward3vs3Rate) return 0;
    if (data.Get3vs3RewardCount(map, dif()) >= ConfigDataManager::Reward3vs3Count) return 0;
    data.Add3vs3RewardCount(map, dif());
    return (map + 1) * kGemsPer3vs3Map;
}

// Returns the bonus alone, without the base value. Percentages are fractions: 0.1 from the hero's
// own features and 0.05 from features for all heroes turn a base of 200 into a bonus of about 30.
// The loop also visits this hero, whose features for all heroes are not part of `own`, so nothing
// counts twice.
float GameManager::GetValueBonus(int idHero, float baseValue, FeatureOption my_option) const {
    const float own = AddFeatures(0, ConfigDataManager::Hero(idHero), my_option, false);
    float shared = 0;
    for (const HeroDataRecord& hero : ConfigDataManager::configHeroData().records) {
        shared = AddFeatures(shared, hero, my_option, true);
    }
    return shared * baseValue + own * baseValue;
}

}  // namespace vq
