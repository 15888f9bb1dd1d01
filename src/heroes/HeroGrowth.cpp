/*
 * Carries out the steps by which a player gains and improves heroes. Each Try function runs its
 * checks first, returns the first Refusal it meets, and spends and changes the hero after the last
 * check has passed. Prices come from the config tables, holdings from DataManager, and the played
 * hero is set in GameManager. HandOut is the way in without a price, and level-ups leave pending
 * banners in the preferences for TakePendingBanner to collect.
 */
#include "heroes/HeroGrowth.h"

#include "data/GameConfig.h"
#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Format.h"

namespace vq {

namespace {

using enum Refusal::Reason;

constexpr const char* kScreenTag = "ShopView";
constexpr const char* kRankUpTag = "PopupRankup";
constexpr int kRankUpBaseGems = 200;
constexpr int kRankUpGemsPerStoneKind = 200;

// The numbers 0, 1 and 2 are stored in the player's preferences, so reordering these would misread
// banners already saved.
enum BannerState { kNoBanner, kBannerPending, kBannerShown };

std::string BannerKey(int hero, int feature) {
    return Format("first.unlock.hero_{0}.feature_{1}", hero, feature);
}

/// What stands in the way of a step that takes campaign progress and fragments.
std::optional<Refusal> CheckEarned(int hero, int totalLevel, int fragments) {
    if (GameManager::I().GetTotalLevel() < totalLevel) return Refusal{Campaign, totalLevel};
    if (DataManager::I().GetFragment(hero) < fragments) return Refusal{Fragments, fragments};
    return {};
}

// Checks and spends in one go, so it has to be the last check of a step: a refusal after it would
// come with the price already gone.
std::optional<Refusal> Pay(CurrencyType currency, int price, const std::string& tag) {
    if (!CanAfford(currency, price)) return Refusal{currency == CurrencyType::GEM ? Gems : Coins, price};
    if (currency == CurrencyType::ZENIE) DataManager::I().SpendZeni(price, tag);
    if (currency == CurrencyType::GEM) DataManager::I().SpendDiamond(price, tag);
    return {};
}

std::optional<Refusal> PayForUnlock(int hero, CurrencyType currency) {
    DataManager& player = DataManager::I();
    if (currency == CurrencyType::FRAGMENT) {
        const Cost& cost = ConfigDataManager::HeroPrices().GetFragmentUnlock(hero);
        if (const auto refusal = CheckEarned(hero, cost.LevelRequire, cost.value)) return refusal;
        player.AddFragment(hero, -cost.value, kScreenTag);
        return {};
    }
    // One table value serves as the price in gems and in tickets. Whatever is neither fragments
    // nor tickets is paid in gems.
    const int price = ConfigDataManager::HeroPrices().GetGemUnlock(hero).value;
    const std::string tag = Format("ShopView_Unlock_{0}", hero);
    if (currency != CurrencyType::TICKET_SPIN) return Pay(CurrencyType::GEM, price, tag);
    if (player.ticket_spin() < price) return Refusal{Tickets, price};
    player.SpendTicketSpin(price, tag);
    return {};
}

void MarkReachedFeatures(int hero) {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    for (int i = 0; i < Count(record.feature_atlevel); ++i) {
        // getLevel counts from 0 and Level_Require from 1: a hero whose level has just become 4
        // reaches the features of level 5. The test is for equality, so this must run after each
        // single level gained, or a feature passed over gets no banner.
        if (record.feature_atlevel[i].Level_Require == record.getLevel() + 1) {
            Prefs().SetInt(BannerKey(hero, i), kBannerPending);
        }
    }
}

}  // namespace

std::optional<Refusal> TryUnlock(int hero, CurrencyType currency) {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    if (record.getUnlocked()) return Refusal{NothingToGain};
    if (const auto refusal = PayForUnlock(hero, currency)) return refusal;
    record.setUnlocked();
    PlayAs(hero);
    DataManager::I().UpdateDailyMission(TypeMission::UNLOCK_HERO, 1);
    DataManager::I().SaveGameData();
    return {};
}

std::optional<Refusal> TryLevelUp(int hero) {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    const CostUpgrade* cost = NextLevelCost(hero);
    // With a cap of 10, a stored level of 9 is the tenth level and is refused here. Asked before
    // the other checks, so that a capped hero is told of the rank-up and not of a missing price.
    if (record.isShowRankup() && record.getLevel() + 1 >= record.getMaxLevel_RankCurrent()) return Refusal{RankCap};
    if (!record.isShowUpgrade() || !cost) return Refusal{NothingToGain};
    const int fragments = ConfigDataManager::HeroPrices().GetFragmentUpgrade(hero);
    // Fragments are checked before the coins are taken, but deducted afterwards, so a lack of
    // either leaves both untouched.
    if (const auto refusal = CheckEarned(hero, cost->LevelRequire(), fragments)) return refusal;
    const Cost& price = cost->GetCoin();
    if (const auto refusal = Pay(price.currencyType, price.value, Format("ShopView_Upgrade_{0}", hero))) return refusal;

    DataManager& player = DataManager::I();
    player.UpdateDailyMission(TypeMission::UPGRADE_HERO, 1);
    player.AddFragment(hero, -fragments, kScreenTag);
    player.SaveGameData();
    record.AddLevel();
    MarkReachedFeatures(hero);
    return {};
}

std::optional<Refusal> TryRankUp(int hero) {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    DataManager& player = DataManager::I();
    if (record.getRank_Upped() >= record.getMaxRank_Upped()) return Refusal{NothingToGain};
    // The price is read before OnUpRank, because the record speaks of the next rank-up and may ask
    // for another stone once the rank has changed.
    const int gems = RankUpGems(hero);
    const int stones = record.ValueStoneRequire();
    if (player.diamond() < gems) return Refusal{Gems, gems};
    if (player.GetStone(record.IDStoneRequire()) < stones) return Refusal{Stones, stones};
    player.SpendStone(record.IDStoneRequire(), stones, kRankUpTag);
    player.SpendDiamond(gems, kRankUpTag);
    record.OnUpRank();
    return {};
}

void PlayAs(int hero) {
    GameManager::I().SetPlayer(hero);
    GameManager::I().SetCachePlayerStory(hero);
}

HandedOutHero HandOut(int hero) {
    // Must be asked before setUnlocked, or a hero just given would count as owned already and come
    // as fragments.
    if (const std::optional<Reward> fragments = FragmentsInPlaceOf(hero)) return {hero, fragments->Owe(kCardSource)};
    ConfigDataManager::Hero(hero).setUnlocked();
    // Sets the played hero alone; unlike PlayAs, it leaves the hero cached for the story as it
    // was.
    GameManager::I().SetPlayer(hero);
    return {hero, std::nullopt};
}

std::optional<Reward> FragmentsInPlaceOf(int hero) {
    if (!ConfigDataManager::Hero(hero).getUnlocked()) return std::nullopt;
    return Reward::Fragments(hero, ConfigDataManager::HeroPrices().GetFragmentUnlock(hero).value);
}

const CostUpgrade* NextLevelCost(int hero) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
    // The range test guards the table lookup, so past the last price the callers get null and
    // treat it as nothing to gain.
    return InRange(prices.GetTrueLevel(hero), prices.upgradeCosts) ? &prices.GetCostUpgrade(hero) : nullptr;
}

int RankUpGems(int hero) {
    // A stone kind of 2 costs 200 + 200 * 2 = 600 gems.
    return kRankUpBaseGems + kRankUpGemsPerStoneKind * ConfigDataManager::Hero(hero).IDStoneRequire();
}

bool CanAfford(CurrencyType currency, int price) {
    if (currency == CurrencyType::ZENIE) return DataManager::I().zeni() >= price;
    // Currencies other than coins and gems pass without a look at what the player holds; tickets
    // and fragments are checked where they are spent.
    return currency != CurrencyType::GEM || DataManager::I().diamond() >= price;
}

std::string RequirementLabel(int totalLevel) {
    // Both parts count from 1 while totalLevel counts from 0: with 15 levels to a chapter, 14
    // gives "1.15" and 15 gives "2.1".
    return Format("{0}.{1}", totalLevel / kLevelsPerChapter + 1, totalLevel % kLevelsPerChapter + 1);
}

bool TakePendingBanner(int hero, int feature) {
    const std::string key = BannerKey(hero, feature);
    if (Prefs().GetInt(key) != kBannerPending) return false;
    // Marked as shown before answering, so a second call for the same feature gets false.
    Prefs().SetInt(key, kBannerShown);
    return true;
}

}  // namespace vq
