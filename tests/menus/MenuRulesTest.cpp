/*
 * Checks the rules behind the main menu: committing a win that was left pending, and deciding
 * which hints, gifts and chapters to show. Each test writes player data directly, asks a rule,
 * often changes a single value, and asks again, so that the exact limit is pinned down. The
 * pending wins are a table of cases run through one test, which sets up the state before the win,
 * commits it and compares everything the commit may touch.
 */
#include "menus/main/MenuRules.h"

#include "data/player/DailyCounters.h"
#include "data/time/TrueTime.h"
#include "match/results/CampaignWin.h"
#include "match/results/GrowthHints.h"
#include "menus/campaign/CampaignRules.h"
#include "shell/common/Owed.h"
#include "tests/data/DataTest.h"

namespace vq {
namespace {

using MenuRules = DataTest;

/// A pending win as the main menu finds it, and what its commit must leave.
struct PendingWinCase {
    const char* name;
    WinCache win;
    CampaignPlace targetBefore;
    int barBefore = 0;
    // The stars already saved for the level that was won. In these cases they are always among the
    // stars of the win itself.
    StarFlags storedBefore{};
    CampaignPlace targetAfter;
    int barAfter = 0;
    int bundlesPaid = 0;

    // GoogleTest finds this function by itself and uses it to print a failing case by name instead
    // of as raw bytes.
    friend void PrintTo(const PendingWinCase& row, std::ostream* out) { *out << row.name; }
};

// Mind the order of the numbers: a win gives its level first and then its chapter, {14, 3}, while
// a place gives the chapter first, {3, 14}. Both count from 0, so level 14 is a chapter's last.
const PendingWinCase kPendingWins[] = {
    // A chapter's last level, with no star stored: the next chapter opens.
    {"LastLevelOfAChapter", {14, 3, kNormalTrack, true, {true, true, false}}, {3, 14}, 4, {}, {4, 0}, 6},
    // The campaign's last level is followed by itself.
    {"LastLevelOfTheCampaign", {14, 10, kNormalTrack, true, {true, false, false}}, {10, 14}, 0, {}, {10, 14}, 1},
    // The win's own step stored all of it: only the clear is left.
    {"AppliedByTheWinsStep", {14, 3, kNormalTrack, true, {true, true, false}}, {4, 0}, 6, {true, true}, {4, 0}, 6},
    // Stars already held add nothing; a new one still counts.
    {"OneStarNew", {5, 2, kNormalTrack, true, {true, true, true}}, {2, 5}, 9, {true, true}, {2, 6}, 10},
    // The bar fills on the second new star, and its bundle is paid, nothing showing it.
    {"FillsTheBar", {5, 2, kNormalTrack, true, {true, true, true}}, {2, 5}, 14, {}, {2, 6}, 2, 1},
    // Hard chapters are opened by the chapter screen: the hard target stays in the chapter.
    {"HardLastLevel", {14, 2, kHardTrack, true, {true, false, false}}, {2, 14}, 0, {}, {2, 14}, 1},
};

// The parameter comes in through the bare interface because DataTest is already a GoogleTest
// fixture; TestWithParam would bring in a second Test base.
class PendingWinTest : public DataTest, public testing::WithParamInterface<PendingWinCase> {};

TEST_P(PendingWinTest, IsCommittedByTheWinsOwnRulesOnce) {
    const PendingWinCase& row = GetParam();
    const WinCache& win = row.win;
    if (win.dif == kHardTrack) {
        // Hard chapters open behind the normal track's furthest.
        Data().SetMapCurrent(win.map + 1);
        Data().SetMapHardCurrent(row.targetBefore.map);
        Data().SetLevelHardCurrent(row.targetBefore.level);
    } else {
        Data().SetMapCurrent(row.targetBefore.map);
        Data().SetLevelCurrent(row.targetBefore.level);
    }
    for (int star = 0; star < kStarsPerLevel; ++star) {
        // These stand for stars from an earlier win, so the commit must not add them to the bar
        // again.
        if (row.storedBefore[star]) Data().SetStarLevel(win.level, win.dif, win.map, star);
    }
    // The level played is open, and so is the next once the win's step has reached it.
    Data().OnUnlockedLevel(win.level, win.dif, win.map);
    Data().OnUnlockedLevel(row.targetBefore.level, win.dif, row.targetBefore.map);
    Data().SetStarReward(row.barBefore);
    Data().CacheLevelWin(win);
    // Taken after the setup, so that only the commit can make a difference.
    const int coinsBefore = Data().zeni();

    // The second call must find nothing to do. If the win were still pending, its effects could be
    // applied twice and show up in the bar, the target or the coins checked below.
    CheckWinCache();
    CheckWinCache();

    for (int star = 0; star < kStarsPerLevel; ++star) {
        EXPECT_EQ(Data().GetStarLevel(win.level, win.dif, win.map, star) > 0, win.isStars[star]) << "star " << star;
    }
    EXPECT_EQ(Data().StarReward(), row.barAfter);
    EXPECT_EQ(TargetOn(win.dif), row.targetAfter);
    EXPECT_EQ(Data().OnGetUnlockLevel(row.targetAfter.level, win.dif, row.targetAfter.map), 1);
    EXPECT_TRUE(Data().GetCompletedLevel(win.level, win.dif, win.map));
    EXPECT_FALSE(Data().GetCacheLevelWin().isWin);
    EXPECT_EQ(Data().OwingOf(CurrencyType::FRAGMENT) + Data().OwingOf(CurrencyType::ZENIE), 0) << "all paid";
    // A star bundle holds at least 2,000 coins.
    const int coinsGained = Data().zeni() - coinsBefore;
    // Coins may rise only when a bundle was paid, and then by at least the smallest amount a
    // bundle can hold.
    EXPECT_EQ(coinsGained > 0, row.bundlesPaid > 0);
    EXPECT_GE(coinsGained, 2000 * row.bundlesPaid);
}

INSTANTIATE_TEST_SUITE_P(MenuRules, PendingWinTest, testing::ValuesIn(kPendingWins),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuRules, AHeroIsReadyWithBothThePriceAndTheFragments) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
    // Without gems, only the coins and fragments set here can make a hero ready.
    Data().saveData.diamond = 0;
    Data().saveData.zeni = prices.GetCostUpgrade(0).GetCoin().value;
    // Takes away what the hero already has, so that it ends exactly one fragment short whatever it
    // started with.
    Data().AddFragment(0, prices.GetFragmentUpgrade(0) - 1 - Data().GetFragment(0), "test");
    EXPECT_FALSE(isTutorialShop());
    Data().AddFragment(0, 1, "test");
    EXPECT_TRUE(isTutorialShop());
    // One coin below the price is enough to switch the hint off again, although the fragments are
    // still there.
    --Data().saveData.zeni;
    EXPECT_FALSE(isTutorialShop());
}

TEST_F(MenuRules, FragmentsOwedAndNotYetTurnedCountForTheHints) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
    Data().saveData.zeni = prices.GetCostUpgrade(0).GetCoin().value;
    Data().AddFragment(0, prices.GetFragmentUpgrade(0) - 1 - Data().GetFragment(0), "test");
    ASSERT_FALSE(isTutorialShop());
    // The hero is one fragment short, and a fragment that is only owed makes up the difference.
    const Owed card = Reward::Fragments(0, 1).Owe("test");
    EXPECT_TRUE(isTutorialShop());
}

TEST_F(MenuRules, OnlyAPriceInGemsIsMetByGems) {
    int cheapest = std::numeric_limits<int>::max();
    // Hero 0 is left out, and prices in other currencies are passed over, so this finds the
    // smallest number of gems that can unlock anyone.
    for (int hero = 1; hero < kHeroCount; ++hero) {
        const Cost& price = ConfigDataManager::HeroPrices().GetGemUnlock(hero);
        if (price.currencyType == CurrencyType::GEM) cheapest = std::min(cheapest, price.value);
    }
    Data().saveData.zeni = 0;
    Data().saveData.diamond = cheapest - 1;
    // One gem short, both hints must be off; with that gem added, both must be on.
    EXPECT_FALSE(isTutorialShop() || AnyHeroCanGrow());
    ++Data().saveData.diamond;
    EXPECT_TRUE(isTutorialShop() && AnyHeroCanGrow());
}

TEST_F(MenuRules, GiftsWaitUntilOneRunsOutOrForPlayTime) {
    daily::FreeGiftVideos(1).Set(2);
    EXPECT_TRUE(IsGiftWaiting());
    // Two videos watched leave the gift waiting, and the third uses it up.
    daily::FreeGiftVideos(1).Set(3);
    EXPECT_FALSE(IsGiftWaiting());
    // With the videos used up, play time alone brings the gift back, until the counter of
    // collected online rewards reaches 10.
    TrueTime::main().time_get_online_reward = 240;
    EXPECT_TRUE(IsGiftWaiting());
    Data().saveData.get_online_reward_counter = 10;
    EXPECT_FALSE(IsGiftWaiting());
}

TEST_F(MenuRules, PremiumPassRewardsWaitOnlyOnceBought) {
    Data().battlePassData.progress = 560;
    EXPECT_TRUE(IsPassRewardWaiting());
    // With the free rewards all claimed, the same progress still holds premium ones, but they
    // count only after the purchase below.
    Data().battlePassData.isFreeClaims.fill(true);
    EXPECT_FALSE(IsPassRewardWaiting());
    Data().OnBuyBattlePass();
    EXPECT_TRUE(IsPassRewardWaiting());
}

TEST_F(MenuRules, ComboPacksSellUntilTheLastIsBought) {
    // There are eleven packs, 0 to 10; this loop buys all but the last.
    for (int pack = 0; pack < 10; ++pack) Prefs().SetInt(GameManager::ComboPackKey(pack), 1);
    EXPECT_TRUE(IsAnyComboPackOnSale());
    Prefs().SetInt(GameManager::ComboPackKey(10), 1);
    EXPECT_FALSE(IsAnyComboPackOnSale());
}

TEST_F(MenuRules, TheHardTrackOpensBehindThePlayer) {
    Data().SetMapCurrent(3);
    // With the player in chapter 3, this opens hard chapters 0 to 2, each with only its first
    // level.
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
        // Wins are marked on the normal track only, so the hard answers do not come from hard
        // wins.
        int hard;
    } cases[]{{0, false, {}, 0, 0}, {4, false, {0, 2}, 1, 2}, {2, false, {1}, 1, 2}, {3, true, {}, 3, 2}};
    // Each case goes on from the one before.
    for (const auto& next : cases) {
        // A chapter's team is in reach once the chapter is behind the player. At chapter 4 with
        // teams 0 and 2 beaten, the first one left is 1. Set back to chapter 2, teams 0 and 1 are
        // both beaten, and the answer stays on the last in reach, 1.
        Data().SetMapCurrent(next.chapter);
        // Finishing level 14, the last, brings the current chapter's team into reach as well: with
        // 0, 1 and 2 beaten, the suggestion moves on to 3.
        if (next.isChapterFinished) Data().SetCompletedLevel(14, 0, next.chapter);
        for (const int chapter : next.beaten) Data().SetCompletedMap3vs3(chapter, kNormalTrack);
        EXPECT_EQ(SuggestedBossTeam(kNormalTrack), next.normal) << next.chapter;
        EXPECT_EQ(SuggestedBossTeam(kHardTrack), next.hard) << next.chapter;
    }
}

}  // namespace
}  // namespace vq
