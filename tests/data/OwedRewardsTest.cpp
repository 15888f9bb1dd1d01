#include "tests/data/DataTest.h"

namespace vq {
namespace {

using enum CurrencyType;

class OwedRewardsTest : public DataTest {};

TEST_F(OwedRewardsTest, AnItemPaysWhatItOwesOnceHoweverItIsPaid) {
    const OwedNumber item = Data().Owe(ZENIE, 0, 123, "test");
    EXPECT_EQ(Data().zeni(), 0);
    EXPECT_EQ(Data().Owing(item), 123);
    for (int piece = 0; piece < 9; ++piece) EXPECT_EQ(Data().PayOff(item, 12), 12);
    Data().PayOff(item);
    EXPECT_EQ(Data().zeni(), 123);

    // A close, a quit or a start after the last piece finds nothing more to pay.
    EXPECT_EQ(Data().PayOff(item, 50), 0);
    Data().PayOff(item);
    Data().PayAllOwed();
    Data().OweMore(item, 10);
    EXPECT_EQ(Data().zeni(), 123);
    EXPECT_EQ(Data().Owing(item), 0);
}

TEST_F(OwedRewardsTest, APieceNeverPaysMoreThanIsLeft) {
    const OwedNumber item = Data().Owe(GEM, 0, 7, "test");
    EXPECT_EQ(Data().PayOff(item, 5), 5);
    EXPECT_EQ(Data().PayOff(item, 5), 2);
    EXPECT_EQ(Data().diamond(), 7);
}

TEST_F(OwedRewardsTest, NothingOrLessIsNotOwed) {
    EXPECT_EQ(Data().Owe(ZENIE, 0, 0, "test"), OwedNumber::None);
    EXPECT_EQ(Data().Owe(ZENIE, 0, -5, "test"), OwedNumber::None);
    EXPECT_EQ(Data().PayOff(OwedNumber::None, 10), 0);
    EXPECT_EQ(Data().zeni(), 0);
}

TEST_F(OwedRewardsTest, ABonusRaisesAnOpenItem) {
    const OwedNumber item = Data().Owe(ZENIE, 0, 100, "test");
    Data().PayOff(item, 40);
    Data().OweMore(item, 100);
    EXPECT_EQ(Data().Owing(item), 160);
    Data().PayOff(item);
    EXPECT_EQ(Data().zeni(), 200);
}

TEST_F(OwedRewardsTest, WhatAKillLeftOwedIsPaidOnceWithItsOwnSource) {
    const OwedNumber coins = Data().Owe(ZENIE, 0, 1500, "PopupWin");
    Data().PayOff(coins, 150);
    Data().Owe(FRAGMENT, 4, 3, "PopupShowReward");
    Data().Owe(STONE, 6, 2, "PopupShowReward");
    Data().Owe(ENERGY, 0, 30, "");
    Data().Owe(KEY_EPIC, 0, 1, "PopupShowReward");
    const int energy = User().lifeSystem.LifeCurrent();
    Restart();
    Run(0.1f);

    EXPECT_EQ(Data().OwingOf(ZENIE), 1350);
    Services().analytics.events.clear();
    Data().PayAllOwed();
    EXPECT_EQ(Data().zeni(), 1500);
    EXPECT_EQ(Data().GetFragment(4), 3);
    EXPECT_EQ(Data().GetStone(6), 2);
    EXPECT_EQ(Data().epickey(), 1);
    EXPECT_EQ(User().lifeSystem.LifeCurrent(), energy + 30);
    EXPECT_THAT(Services().analytics.events,
                testing::Contains(AnalyticsEvent{
                    "earn_virtual_currency",
                    {{"action", ""}, {"itemsID", "coin"}, {"value", "1350"}, {"location", "PopupWin"}}}));

    Restart();
    Data().PayAllOwed();
    EXPECT_EQ(Data().zeni(), 1500);
    EXPECT_EQ(Data().GetFragment(4), 3);
}

}  // namespace
}  // namespace vq
