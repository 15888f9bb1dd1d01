/*
 * Checks the ledger of rewards that are promised first and credited later. Owe opens an item and
 * returns its number, PayOff credits a piece or the whole rest, OweMore raises an open item, and
 * PayAllOwed settles what is left, also after a restart. Balances move only on payment, so each
 * test compares what is still owed with what has arrived. Rewards that cannot be credited get no
 * number and are kept as text under a separate key.
 */
#include "data/player/StoredRecord.h"
#include "platform/core/Strings.h"
#include "shop/rewards/BuyPackDialogParams.h"
#include "tests/data/DataTest.h"

namespace vq {
namespace {

using enum CurrencyType;
using testing::HasSubstr;

// The key of the owed record with ".damaged" added, so refused rewards and unreadable records
// share one place.
constexpr const char* kDamagedKey = "owed.rewards.damaged";

class OwedRewardsTest : public DataTest {
protected:
    static int ErrorsAbout(std::string_view text) {
        return static_cast<int>(std::ranges::count_if(Shared<Log>().recent, [&](const Log::Line& line) {
            return line.level == LogLevel::Error && line.text.find(text) != std::string::npos;
        }));
    }
};

TEST_F(OwedRewardsTest, AnItemPaysWhatItOwesOnceHoweverItIsPaid) {
    const OwedNumber item = Data().Owe(ZENIE, 0, 123, "test");
    EXPECT_EQ(Data().zeni(), 0);
    EXPECT_EQ(Data().Owing(item), 123);
    // Nine pieces of 12 pay 108, and the call without an amount pays the remaining 15.
    for (int piece = 0; piece < 9; ++piece) EXPECT_EQ(Data().PayOff(item, 12), 12);
    Data().PayOff(item);
    EXPECT_EQ(Data().zeni(), 123);

    // A close, a quit or a start after the last piece finds nothing more to pay.
    EXPECT_EQ(Data().PayOff(item, 50), 0);
    Data().PayOff(item);
    Data().PayAllOwed();
    // A settled item cannot be raised again; otherwise the 10 would be owed without anything to
    // show for it.
    Data().OweMore(item, 10);
    EXPECT_EQ(Data().zeni(), 123);
    EXPECT_EQ(Data().Owing(item), 0);
}

TEST_F(OwedRewardsTest, APieceNeverPaysMoreThanIsLeft) {
    const OwedNumber item = Data().Owe(GEM, 0, 7, "test");
    EXPECT_EQ(Data().PayOff(item, 5), 5);
    // Asked for 5 with 2 left, it pays 2 and returns what it really paid.
    EXPECT_EQ(Data().PayOff(item, 5), 2);
    EXPECT_EQ(Data().diamond(), 7);
}

TEST_F(OwedRewardsTest, NothingOrLessIsNotOwed) {
    EXPECT_EQ(Data().Owe(ZENIE, 0, 0, "test"), OwedNumber::None);
    EXPECT_EQ(Data().Owe(ZENIE, 0, -5, "test"), OwedNumber::None);
    // None is a valid argument that pays nothing, so callers need not test the number first.
    EXPECT_EQ(Data().PayOff(OwedNumber::None, 10), 0);
    EXPECT_EQ(Data().zeni(), 0);
}

// The refusal is logged as an error, which the game handles, and not as a fault, which would fail this test.
TEST_F(OwedRewardsTest, WhatNothingCreditsIsNotOwedButKeptAside) {
    Prefs().SetString(kDamagedKey, "kept by an earlier start");
    const OwedItem uncreditable[] = {{OwedNumber::None, FRAGMENT, 99, 3, "PopupFreeSpin"},
                                     {OwedNumber::None, STONE, 7, 2, "PopupDailyGift"},
                                     {OwedNumber::None, ADS, 0, 1, "FreeGiftItem"}};
    for (const OwedItem& item : uncreditable) {
        EXPECT_EQ(Data().Owe(item.kind, item.id, item.amount, item.source), OwedNumber::None);
        EXPECT_EQ(ErrorsAbout(item.source), 1) << item.source;
    }
    // A good item after three refused ones still gets its number, and the refused ones add nothing
    // to the totals by kind.
    const OwedNumber fragments = Data().Owe(FRAGMENT, 13, 3, "PopupShowReward");
    EXPECT_EQ(Data().Owing(fragments), 3);
    EXPECT_EQ(Data().OwingOf(FRAGMENT), 3);
    EXPECT_EQ(Data().OwingOf(STONE), 0);
    EXPECT_EQ(Data().OwingOf(ADS), 0);
    EXPECT_EQ(ErrorsAbout(kDamagedKey), Count(uncreditable));

    // New entries are appended on lines of their own, so the earlier text stays first and refused
    // item i is at entry i + 1.
    const std::string copy = Prefs().GetString(kDamagedKey);
    const std::vector<std::string_view> entries = Split(copy, "\n");
    ASSERT_EQ(Count(entries), 1 + Count(uncreditable)) << copy;
    EXPECT_EQ(entries[0], "kept by an earlier start");
    for (int i = 0; i < Count(uncreditable); ++i) {
        const std::optional<OwedData> aside = DecodeRecord<OwedData>(entries[i + 1]);
        ASSERT_TRUE(aside) << entries[i + 1];
        EXPECT_THAT(aside->items, testing::ElementsAre(uncreditable[i]));
    }

    // A start finds none of them owed, and keeps nothing more aside.
    Restart();
    Data().PayAllOwed();
    EXPECT_EQ(Data().GetFragment(13), 3);
    EXPECT_EQ(Prefs().GetString(kDamagedKey), copy);
}

TEST_F(OwedRewardsTest, ThePurchaseThatEndsAdvertisementsOwesItsGemsAndMarksTheRestItself) {
    const std::vector<Owed> goods = BuyPackDialogParams::OnGetPackRemoveAds("TabPacks").Owe();
    ASSERT_EQ(Count(goods), 2);
    EXPECT_EQ(goods[0].Owing(), 1000);
    EXPECT_EQ(goods[1].Content().kind, ADS);
    // An ADS reward has no amount to pay in pieces, so it carries no number. Unlike a direct Owe
    // of ADS, this route logs no error and sets nothing aside.
    EXPECT_EQ(goods[1].Number(), OwedNumber::None);
    EXPECT_EQ(ErrorsAbout(kDamagedKey), 0);
    EXPECT_EQ(Prefs().GetString(kDamagedKey), "");
}

TEST_F(OwedRewardsTest, ABonusRaisesAnOpenItem) {
    const OwedNumber item = Data().Owe(ZENIE, 0, 100, "test");
    Data().PayOff(item, 40);
    // 60 are left after the first piece, so the item now owes 160; with the 40 already paid the
    // balance ends at 200.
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
    // Energy does not start at zero, so the later check is relative to this value.
    const int energy = User().lifeSystem.LifeCurrent();
    Restart();
    Run(0.1f);

    // Neither the start nor running on pays by itself. The 150 paid before the kill are off the
    // item for good, leaving 1350.
    EXPECT_EQ(Data().OwingOf(ZENIE), 1350);
    // Cleared so that the event found below comes from PayAllOwed. It must carry the remaining
    // 1350 and the source stored with the item, not that of the caller.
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

    // Settled items must be gone from the store too, or this start would pay them again.
    Restart();
    Data().PayAllOwed();
    EXPECT_EQ(Data().zeni(), 1500);
    EXPECT_EQ(Data().GetFragment(4), 3);
}

}  // namespace
}  // namespace vq
