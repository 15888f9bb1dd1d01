/*
 * Works out a win's pay from the match tables, the patrol talent and the kind of win. Only first
 * wins and the tutorial carry a hero card; a replay keeps hero at -1 and fragments at 0, so
 * HasCard is false.
 */
#include "match/results/WinPrize.h"

#include "data/Saturating.h"
#include "data/match/GameManager.h"
#include "data/tables/ConfigDataManager.h"
#include "shell/services/FirebaseRemote.h"

namespace vq {

namespace {

constexpr int kTutorialGems = 10;
constexpr int kTutorialFragments = 5;
constexpr int kWinsForTriple = 3;
constexpr int kReplayMultiplier = 5;

}  // namespace

WinPrize WinPrize::OfTutorial() {
    return {FirebaseRemote::I().base_CoinWin(), kTutorialGems, 0, kTutorialFragments};
}

WinPrize WinPrize::Of(CampaignPlace place, bool isFirstWin, int winsSinceVideo) {
    const GameManager& match = GameManager::I();
    const int coins = match.GetCoinReward(place.level, place.map);
    // The talent is a share of the base coins: 0.25 on 200 coins adds 50.
    const int patrol = ToInt(ConfigDataManager::Talent(ETalent::PATROL_EARNINGS) * static_cast<float>(coins));
    WinPrize prize{SaturatingAdd(coins, patrol), match.GetGemReward(place.level, place.map)};
    if (isFirstWin) {
        prize.fragments = match.GetHeroReward(place.level, place.map);
        prize.hero = match.RandomHero();
        prize.multiplier = winsSinceVideo >= kWinsForTriple ? 3 : 2;
    } else {
        prize.multiplier = kReplayMultiplier;
    }
    return prize;
}

int WinPrize::MultipliedCoins() const {
    // Widened before multiplying, since 1,000,000,000 coins times 3 would overflow an int before
    // it could be capped.
    return Saturated(std::int64_t{coins} * multiplier);
}

}  // namespace vq
