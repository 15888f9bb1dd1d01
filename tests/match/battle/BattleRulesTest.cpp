/*
 * Calls the rules for stars, talent slots and stages directly, with no game running, on both sides
 * of their limits.
 */
#include "match/battle/BattleRules.h"

#include <gmock/gmock.h>

namespace vq {
namespace {

using testing::ElementsAre;

TEST(BattleRulesTest, StarsNeedLessThanThreeMinutesAndMoreThanHalfTheHealth) {
    // Exactly half, 101 of 202, misses the health star.
    EXPECT_THAT(StarsOfWin(179.9f, 101, 202), ElementsAre(true, true, false));
    EXPECT_THAT(StarsOfWin(180, 102, 203), ElementsAre(true, false, true));
    EXPECT_THAT(StarsOfWin(10, 101, 203), ElementsAre(true, true, false));
}

TEST(BattleRulesTest, OnlyTheFirstLevelsOfTheFirstTwoChaptersEarnNoTalent) {
    EXPECT_FALSE(EarnsTalentSlot(3, 1));
    EXPECT_TRUE(EarnsTalentSlot(4, 1));
    // Past chapter 1 even level 0 earns one.
    EXPECT_TRUE(EarnsTalentSlot(0, 2));
}

TEST(BattleRulesTest, LaterChaptersFightOnADrawnStage) {
    constexpr int kDrawn = 7;
    // A negative chapter falls back to stage 0.
    EXPECT_EQ(StageFor(-1, false, kDrawn), 0);
    EXPECT_EQ(StageFor(1, false, kDrawn), 1);
    EXPECT_EQ(StageFor(2, false, kDrawn), kDrawn);
    // With the flag set, the draw is ignored.
    EXPECT_EQ(StageFor(2, true, kDrawn), 2);
}

}  // namespace
}  // namespace vq
