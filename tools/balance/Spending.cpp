/*
 * Spends greedily on one hero: unlock it, then level up, rank up or buy a talent for as long as
 * one of them succeeds. The Try functions answer something true when they fail, hence the
 * negations.
 */
#include "tools/balance/Spending.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/HeroGrowth.h"
#include "heroes/converter/MergeSplitStone.h"

namespace vq {
namespace {

/// Merges lesser stones until so many of a kind are held. Answers whether there were enough; gems may run below 0.
bool MergeUpTo(GameSaveData& held, int kind, int count) {
    const int missing = count - held.stones.at(kind);
    if (missing <= 0) return true;
    // Two stones make one of the next kind: to get 2 more of kind 2, 4 of kind 1 must be held,
    // merged from kind 0 if need be. A failure leaves `held` unchanged.
    if (kind == 0 || !MergeUpTo(held, kind - 1, 2 * missing)) return false;
    held.stones[kind - 1] -= 2 * missing;
    held.stones[kind] += missing;
    held.diamond -= missing * MergeSplitStone().Price(kind - 1);
    return true;
}

/// Merges only when the rank-up can follow at once.
bool RankUp(int id) {
    const HeroDataRecord& hero = ConfigDataManager::Hero(id);
    if (!hero.isShowRankup()) return false;
    // Merges on a copy, which is stored only if the gems also cover the rank-up itself.
    GameSaveData merged = DataManager::I().saveData;
    if (!MergeUpTo(merged, hero.IDStoneRequire(), hero.ValueStoneRequire())) return false;
    if (merged.diamond < RankUpGems(id)) return false;
    DataManager::I().saveData = merged;
    return !TryRankUp(id);
}

bool BuyTalent() {
    DataManager& data = DataManager::I();
    const int price = ConfigDataManager::configTalentData().UpgradeCoin();
    if (!data.CanUpgradeTalent() || data.zeni() < price) return false;
    data.SpendZeni(price, DataManager::kCheat);
    data.UpgradeTalent(static_cast<ETalent>(GameManager::I().RandomTalentID()));
    return true;
}

}  // namespace

void SpendOn(int hero) {
    const bool isForSale = ConfigDataManager::HeroPrices().GetGemUnlock(hero).currencyType == CurrencyType::GEM;
    // Fragments are tried first, and gems only if that fails.
    if (isForSale && TryUnlock(hero, CurrencyType::FRAGMENT)) TryUnlock(hero, CurrencyType::GEM);
    // A locked hero leaves the rest unspent, so it adds up for a later call.
    if (!ConfigDataManager::Hero(hero).getUnlocked()) return;
    PlayAs(hero);
    // Every success starts again with the level-up, so talents get only what the hero cannot use
    // at the moment.
    while (!TryLevelUp(hero) || RankUp(hero) || BuyTalent()) {
    }
}

}  // namespace vq
