#include "menus/main/MenuRules.h"

#include "data/player/DailyCounters.h"
#include "data/time/TrueTime.h"
#include "match/results/GrowthHints.h"
#include "menus/campaign/CampaignRules.h"
#include "tests/data/DataTest.h"

namespace vq {
namespace {

using MenuRules = DataTest;

TEST_F(MenuRules, APendingWinIsClearedAndCountsNothingAgain) {
    Data().SetMapCurrent(3);
    Data().SetLevelCurrent(14);
    Data().SetStarLevel(14, 0, 3, 0);
    Data().SetStarReward(4);
    Data().CacheLevelWin({.level = 14, .map = 3, .isWin = true, .isStars = {true, true, false}});

    CheckWinCache();
    CheckWinCache();

    EXPECT_EQ(Data().StarReward(), 4);
    EXPECT_EQ(Data().GetStarLevel(14, 0, 3, 1), 0);
    EXPECT_TRUE(Data().GetCompletedLevel(14, 0, 3));
    EXPECT_EQ(TargetOn(kNormalTrack), (CampaignPlace{3, 14}));
    EXPECT_FALSE(Data().GetCacheLevelWin().isWin);
    EXPECT_EQ(Data().zeni(), GameSaveData().zeni);
}

TEST_F(MenuRules, AHeroIsReadyWithBothThePriceAndTheFragments) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
    Data().saveData.diamond = 0;
    Data().saveData.zeni = prices.GetCostUpgrade(0).GetCoin().value;
    Data().AddFragment(0, prices.GetFragmentUpgrade(0) - 1 - Data().GetFragment(0), "test");
    EXPECT_FALSE(isTutorialShop());
    Data().AddFragment(0, 1, "test");
    EXPECT_TRUE(isTutorialShop());
    --Data().saveData.zeni;
    EXPECT_FALSE(isTutorialShop());
}

TEST_F(MenuRules, OnlyAPriceInGemsIsMetByGems) {
    int cheapest = std::numeric_limits<int>::max();
    for (int hero = 1; hero < kHeroCount; ++hero) {
        const Cost& price = ConfigDataManager::HeroPrices().GetGemUnlock(hero);
        if (price.currencyType == CurrencyType::GEM) cheapest = std::min(cheapest, price.value);
    }
    Data().saveData.zeni = 0;
    Data().saveData.diamond = cheapest - 1;
    EXPECT_FALSE(isTutorialShop() || AnyHeroCanGrow());
    ++Data().saveData.diamond;
    EXPECT_TRUE(isTutorialShop() && AnyHeroCanGrow());
}

TEST_F(MenuRules, GiftsWaitUntilOneRunsOutOrForPlayTime) {
    daily::FreeGiftVideos(1).Set(2);
    EXPECT_TRUE(IsGiftWaiting());
    daily::FreeGiftVideos(1).Set(3);
    EXPECT_FALSE(IsGiftWaiting());
    TrueTime::main().time_get_online_reward = 240;
    EXPECT_TRUE(IsGiftWaiting());
    Data().saveData.get_online_reward_counter = 10;
    EXPECT_FALSE(IsGiftWaiting());
}

TEST_F(MenuRules, PremiumPassRewardsWaitOnlyOnceBought) {
    Data().battlePassData.progress = 560;
    EXPECT_TRUE(IsPassRewardWaiting());
    Data().battlePassData.isFreeClaims.fill(true);
    EXPECT_FALSE(IsPassRewardWaiting());
    Data().OnBuyBattlePass();
    EXPECT_TRUE(IsPassRewardWaiting());
}

TEST_F(MenuRules, ComboPacksSellUntilTheLastIsBought) {
    for (int pack = 0; pack < 10; ++pack) Prefs().SetInt(GameManager::ComboPackKey(pack), 1);
    EXPECT_TRUE(IsAnyComboPackOnSale());
    Prefs().SetInt(GameManager::ComboPackKey(10), 1);
    EXPECT_FALSE(IsAnyComboPackOnSale());
}

TEST_F(MenuRules, TheHardTrackOpensBehindThePlayer) {
    Data().SetMapCurrent(3);
    OpenEarnedLevels();
    EXPECT_EQ(Data().MapHardCurrent(), 2);
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        EXPECT_EQ(IsChapterOpen(chapter, kNormalTrack), chapter <= 3) << chapter;
        EXPECT_EQ(IsChapterOpen(chapter, kHardTrack), chapter <= 2) << chapter;
        EXPECT_EQ(CountOpenLevels(chapter, kHardTrack), chapter <= 2 ? 1 : 0) << chapter;
    }
}

TEST_F(MenuRules, TheArenaSuggestsTheFirstUnbeatenTeamInReach) {
    const struct {
        int chapter;
        bool isChapterFinished;
        std::vector<int> beaten;
        int normal;
        int hard;
    } cases[]{{0, false, {}, 0, 0}, {4, false, {0, 2}, 1, 2}, {2, false, {1}, 1, 2}, {3, true, {}, 3, 2}};
    // Each case goes on from the one before.
    for (const auto& next : cases) {
        Data().SetMapCurrent(next.chapter);
        if (next.isChapterFinished) Data().SetCompletedLevel(14, 0, next.chapter);
        for (const int chapter : next.beaten) Data().SetCompletedMap3vs3(chapter, kNormalTrack);
        EXPECT_EQ(SuggestedBossTeam(kNormalTrack), next.normal) << next.chapter;
        EXPECT_EQ(SuggestedBossTeam(kHardTrack), next.hard) << next.chapter;
    }
}

}  // namespace
}  // namespace vq
