/*
 * Checks the rules that turn a win into prizes and progress: what reward bundles hold, how stars
 * fill the bar, how spin slots and win multipliers grow, and where the campaign goes next. Tests
 * on the ResultRules fixture work on the player data behind it, and where an amount depends on the
 * chapter they set that first. The star tally is a plain value and needs no fixture. Random draws
 * are repeated a hundred times, so that the set of amounts can be checked as well as its limits.
 */
#include <set>

#include "data/match/CampaignSelection.h"
#include "match/results/RewardConfig.h"
#include "match/results/RewardParams.h"
#include "match/results/StarTally.h"
#include "match/results/WinPrize.h"
#include "tests/data/DataTest.h"

namespace vq {
namespace {

using ResultRules = DataTest;
using ItemType = CardData::ItemType;

TEST_F(ResultRules, BundlesHoldCoinsThenFragmentsThenStones) {
    struct Case {
        void (RewardParams::*build)();
        int leastCoins, mostCoins, heroCards;
        std::set<int> fragments;
        int stones;
    };
    // The tenfold bundle is one draw multiplied, not ten draws added up: its fragments are 50, 60
    // and so on up to 90, and its coins run from 10 times 5000 to 10 times 14999.
    const Case cases[]{
        {&RewardParams::OnGecCommonData, 1000, 2999, 1, {3, 4, 5}, 1},
        {&RewardParams::OnGetEpicData, 5000, 14999, 3, {5, 6, 7, 8, 9}, 2},
        {&RewardParams::OnGetEpicDatax10, 50000, 149990, 3, {50, 60, 70, 80, 90}, 20},
        {&RewardParams::OnGetEpicData2, 8000, 10999, 3, {9, 10, 11}, 2},
    };
    Data().SetMapCurrent(3);
    for (const Case& expected : cases) {
        std::set<int> fragments;
        for (int draw = 0; draw < 100; ++draw) {
            RewardParams bundle;
            (bundle.*expected.build)();
            const std::vector<CardData>& cards = bundle.listData;
            // The two extra cards are the coins in front and the stones at the back, so the hero
            // cards lie at places 1 to `heroCards`.
            ASSERT_EQ(Count(cards), expected.heroCards + 2);
            EXPECT_EQ(cards.front().itemType, ItemType::COIN);
            EXPECT_GE(cards.front().value, expected.leastCoins);
            EXPECT_LE(cards.front().value, expected.mostCoins);
            for (int i = 1; i <= expected.heroCards; ++i) fragments.insert(cards[i].value);
            EXPECT_EQ(cards.back().itemType, ItemType::STONE);
            EXPECT_EQ(cards.back().value, expected.stones);
        }
        // Equal sets mean that no other amount was drawn and that each expected one came up at
        // least once in the hundred draws.
        EXPECT_EQ(fragments, expected.fragments);
    }
}

TEST(StarTally, NewStarsGoOnOneByOneAndAFullBarStartsAgainFromNothing) {
    struct Case {
        int before;
        std::array<bool, kStarsPerLevel> isNew;
        int after, bundles, filledAt;  ///< `filledAt` is the star place whose turn filled the bar, or -1.
    };
    // With 14 stars and three new ones, the first makes 15, which pays a bundle and empties the
    // bar, and the other two leave it at 2. With 13 and the middle star not new, the bar goes to
    // 14, stays there, and fills at place 2.
    const Case cases[]{
        {0, {true, true, true}, 3, 0, -1},
        {14, {true, true, true}, 2, 1, 0},
        {13, {true, false, true}, 0, 1, 2},
        {12, {true, true, true}, 0, 1, 2},
        {14, {false, false, false}, 14, 0, -1},
        // Left full by an earlier win: it fills at the first place, earned or not, and one star is lost to it.
        {15, {false, false, false}, 0, 1, 0},
        {15, {true, true, true}, 2, 1, 0},
        // Three stars can never fill it twice, however far past full it was left.
        {17, {true, true, true}, 2, 1, 0},
    };
    for (const Case& expected : cases) {
        StarTally bar{expected.before};
        int filledAt = -1;
        for (int star = 0; star < kStarsPerLevel; ++star) {
            // Take has to stand first in the condition: after the bar has filled, the second half
            // is false, and in the other order the remaining stars would never be taken.
            if (bar.Take(expected.isNew[star]) && filledAt < 0) filledAt = star;
        }
        EXPECT_EQ(bar.stars, expected.after) << expected.before;
        EXPECT_EQ(bar.bundles, expected.bundles) << expected.before;
        EXPECT_EQ(filledAt, expected.filledAt) << expected.before;
    }
}

TEST_F(ResultRules, FreeSpinSlotsGrowWithTheSelectedChapter) {
    // The slot is passed by value, so the draws change only this copy.
    const auto amountsOf = [](RewardConfig slot) {
        std::set<int> amounts;
        for (int draw = 0; draw < 100; ++draw) {
            slot.OnHero();
            amounts.insert(slot.amount);
        }
        return amounts;
    };
    CampaignSelection::MapSelected() = 2;
    EXPECT_EQ(amountsOf({CurrencyType::ZENIE}), (std::set{2500, 2600, 2700, 2800, 2900}));
    EXPECT_EQ(amountsOf({CurrencyType::GEM}), (std::set{90, 100, 110, 120, 130}));
    // A fragment slot built with 7 gives 7 on every draw, whatever the chapter.
    EXPECT_EQ(amountsOf({CurrencyType::FRAGMENT, 0, 7}), std::set{7});
}

TEST_F(ResultRules, TheThirdWinWithoutAVideoTriplesAndAReplayQuintuples) {
    EXPECT_EQ(WinPrize::Of({}, true, 2).multiplier, 2);
    EXPECT_EQ(WinPrize::Of({}, true, 3).multiplier, 3);
    // With the flag off the multiplier is 5, at the same count that gave 3 above.
    EXPECT_EQ(WinPrize::Of({}, false, 3).multiplier, 5);
}

TEST_F(ResultRules, TheCampaignEndsOnItsLastLevelAndNeverMovesBack) {
    // Places are written as chapter, then level, both counted from 0. After level 14 comes level 0
    // of the next chapter, except in chapter 10, where the place is followed by itself.
    EXPECT_EQ((CampaignPlace{9, 14}.Next()), (CampaignPlace{10, 0}));
    EXPECT_EQ((CampaignPlace{10, 14}.Next()), (CampaignPlace{10, 14}));
    ReachLevel({2, 1}, 0);
    ReachLevel({1, 9}, 0);
    // Chapter 2, level 1 is 2 * 15 + 1 = 31. The later call for chapter 1, level 9 would give 24
    // and must be ignored.
    EXPECT_EQ(Match().GetTotalLevel(), 31);
}

}  // namespace
}  // namespace vq
