/*
 * Plays out the clash between a blade and a beam: won by tapping, lost without it, won by
 * autoplay, and won with the loser out of reach. StageClash times the two casts, ClashStarts waits
 * for the push button, and the outcome is read from states, health and HitsDealtBy. ClashStarts
 * has to succeed before any tapping.
 */
#include "match/hud/InGameGUI.h"
#include "tests/skills/SkillTest.h"

namespace vq {
namespace {

constexpr int kBeamHero = 0;
constexpr int kBladeHero = 1;

class ClashTest : public SkillTest {
protected:
    /// The player's blade comes down on the enemy's beam while that is on its way.
    void StageClash(float distance) {
        Reset(distance);
        Teach(Player(), kBladeHero);
        Teach(Enemy(), kBeamHero);
        Cast(Player(), Move::Ultra);
        game.Wait(0.82f);
        Cast(Enemy(), Move::Ultimate);
    }

    bool ClashStarts() {
        return game.StepUntil([] { return InGameGUI::I().pushBtn->ActiveSelf(); }, 2);
    }

    /// Eight taps a second, after a moment of surprise, until one of the two is struck.
    void TapUntilDecided() {
        game.Wait(0.15f);
        // Ends as soon as either flag drops. If one is already down on entry, no tap is made at
        // all.
        while (Player().isStrongSkill && Enemy().isStrongSkill) {
            Do("press SCREEN_TAB");
            game.Wait(0.11f);
        }
    }
};

TEST_F(ClashTest, IsWonByTappingAndLostWithout) {
    for (const float distance : {200.0f, -200.0f}) {
        StageClash(distance);
        ASSERT_TRUE(ClashStarts());
        TapUntilDecided();
        EXPECT_EQ(Enemy().stateID(), HitNormalStateID) << "the enemy takes its own losing hit";
        // HitsDealtBy measures from the enemy's health at its call, so what was lost before is not
        // counted.
        EXPECT_EQ(Count(HitsDealtBy(Player())), 1) << "and then the blade";
        EXPECT_EQ(Lost(Player()), 0);
        ExpectAllGivenBack();

        StageClash(distance);
        ASSERT_TRUE(ClashStarts());
        // This call also plays the move to its end, so the loss is read afterwards.
        EXPECT_THAT(HitsDealtBy(Player()), testing::IsEmpty());
        EXPECT_GT(Lost(Player()), 0);
        ExpectAllGivenBack();
    }
}

TEST_F(ClashTest, IsWonByTheBot) {
    StageClash(200);
    ASSERT_TRUE(ClashStarts());
    Do("autoplay on");
    ASSERT_TRUE(game.StepUntil([] { return !Player().isStrongSkill || !Enemy().isStrongSkill; }));
    EXPECT_EQ(Enemy().stateID(), HitNormalStateID);
    EXPECT_EQ(Lost(Player()), 0);
}

TEST_F(ClashTest, TheBladeStopsAfterOneTurnWhenTheLoserIsOutOfReach) {
    StageClash(200);
    ASSERT_TRUE(ClashStarts());
    TapUntilDecided();
    // Moved before HitsDealtBy steps the game on, so the blade's turn finds nobody.
    Enemy().object().SetPosition({400, Enemy().Position().y});
    EXPECT_THAT(HitsDealtBy(Player()), testing::IsEmpty());
    EXPECT_EQ(Lost(Player()), 0);
    ExpectAllGivenBack();
}

}  // namespace
}  // namespace vq
