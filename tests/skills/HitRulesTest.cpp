/*
 * Checks how a move's damage is split over its hits, and what becomes of shots and beams that meet
 * something on their way. MultiHitTest drives the timer alone, while HitRules plays real casts and
 * reads the health they cost. Dealt rewrites the hit records, CastTemplate swaps the prefab, and
 * Shoot fires the normal move. Edits to a hero's records must come after Teach, which replaces
 * them.
 */
#include "platform/core/Build.h"
#include "platform/physics/Physics.h"
#include "platform/resources/Content.h"
#include "skills/MultiHit.h"
#include "tests/skills/SkillTest.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using enum HitDataIndexName;

using MultiHitTest = EngineTest;

TEST_F(MultiHitTest, LighterHitsKeepTheirGapsAndTheFinalOneFollows) {
    // A gap of 0.11 s comes out as 7 steps, so three lighter hits fall on 0, 7 and 14; the final
    // one follows a step later, on 15, or after a full gap, on 21, when it waits. In the custom
    // row the leading 5 delays nothing: 0.31 s takes 19 steps and 0.04 s takes 3.
    const struct {
        int lighter;
        std::vector<float> gaps;
        bool finalWaits;
        std::vector<int> steps;
    } cases[] = {
        {0, {}, false, {0}},
        {3, {}, false, {0, 7, 14, 15}},
        {3, {}, true, {0, 7, 14, 21}},
        {3, {5, 0.31f, 0.04f}, false, {0, 19, 22, 23}},
    };
    for (const auto& row : cases) {
        MultiHit timer;
        timer.hitTimer = 0.11f;
        timer.useHitTimerCustom = !row.gaps.empty();
        timer.hitTimerCustom = row.gaps;
        timer.finalHitWaits = row.finalWaits;
        timer.Restart(row.lighter);
        std::vector<int> steps;
        auto beat = MultiHit::Beat::Rest;
        // The beat is read before the engine steps, so step 0 is the moment of Restart.
        for (int step = 0; beat != MultiHit::Beat::Final; ++step, Step()) {
            beat = timer.NextBeat();
            if (beat != MultiHit::Beat::Rest) steps.push_back(step);
        }
        EXPECT_EQ(steps, row.steps);
    }
}

class HitRules : public SkillTest {
protected:
    /// What a hero's move deals with these two records, at the player's level 0, where damage is not scaled.
    std::vector<int> Dealt(int hero, Move move, int finalDame, int lighterDame) {
        Reset(100);
        Teach(Player(), hero);
        // Teach leaves a single power record, so index 0 is the one the cast uses.
        for (HitData& hit : Player().currentCharInfo().levelPowerInfo[0].hitDataList) {
            hit.dame = hit.index == ULTIMATE_MOVE_0 || hit.index == ULTRA_MOVE ? finalDame : lighterDame;
        }
        Cast(Player(), move);
        return HitsDealtBy(Player());
    }

    /// Casts one of the tests' own templates as the player's ultimate move.
    static void CastTemplate(std::string path) {
        Shared<Content>().Mount(std::filesystem::path(SourceFolder()) / "tests/content");
        Player().currentCharInfo().levelPowerInfo[0].ultimateMoveData.projectile.prefab = {std::move(path)};
        Cast(Player(), Move::Ultimate);
    }

    static void Shoot(Fighter& fighter) {
        // Gives exactly the cost of one shot, then enters the state directly, without any input.
        fighter.SetKI(fighter.currentPowerData().normalMoveData.kiCost);
        fighter.ChangeState(fighter.normalMoveState);
    }
};

TEST_F(HitRules, EachFamilySpreadsItsDamageInItsOwnWay) {
    EXPECT_THAT(Dealt(0, Move::Ultimate, 100, 5), ElementsAre(5, 5, 5, 5, 5, 100)) << "beam";
    EXPECT_THAT(Dealt(2, Move::Ultimate, 100, 5), ElementsAre(5, 5, 5, 100)) << "volley with a heavy last unit";
    // Whole-number division: 100 / 6 gives 16, and the 4 left over are dealt by no hit. The next
    // row adds the lighter 5 to the same 16, and the two-stage one splits 20 into six hits of 3.
    EXPECT_THAT(Dealt(1, Move::Ultimate, 100, 5), Each(16)) << "six shares, and the remainder lost";
    EXPECT_THAT(Dealt(3, Move::Ultimate, 100, 5), Each(21)) << "six shares on top of the lighter record";
    EXPECT_THAT(Dealt(8, Move::Ultra, 100, 20), ElementsAre(3, 3, 3, 3, 3, 3, 100)) << "two stages";
    // 23 / 5 gives five hits of 4, and a sixth deals the 3 that remain.
    EXPECT_THAT(Dealt(2, Move::Ultra, 23, 5), ElementsAre(4, 4, 4, 4, 4, 3)) << "fifths, then the remainder";
}

TEST_F(HitRules, AShotStrikesOnceAndTwoThatMeetCancel) {
    Reset(200);
    Shoot(Player());
    game.Wait(2.5f);
    EXPECT_EQ(Lost(Enemy()), DamageOf({NORMAL_MOVE}));

    Reset(200);
    Shoot(Player());
    Shoot(Enemy());
    game.Wait(1);
    // Health is never gained past a loss here, so a sum of zero means that neither was struck.
    EXPECT_EQ(Lost(Player()) + Lost(Enemy()), 0);
    EXPECT_THAT(OutOfThePool(), IsEmpty());
}

TEST_F(HitRules, ABeamSweepsAwayAShotAndStillStrikes) {
    Reset(240);
    Cast(Player(), Move::Ultimate);
    game.Wait(0.6f);
    Shoot(Enemy());
    EXPECT_EQ(Count(HitsDealtBy(Player())), 6);
    EXPECT_EQ(Lost(Player()), 0);
}

TEST_F(HitRules, ABeamThatWaitsForItsAnimationStrikesOnceAndLeavesTheMoveRunning) {
    Reset(100);
    CastTemplate("skills/BriefLance");
    game.Wait(2);
    EXPECT_EQ(Lost(Enemy()), DamageOf({ULTIMATE_MOVE_0}));
    EXPECT_EQ(Player().stateID(), UltimateMoveStateID);
    ExpectAllGivenBack();
}

TEST_F(HitRules, AFingerBeamGrowsThroughTheOpponentWithoutStriking) {
    Reset(100);
    CastTemplate("skills/Finger");
    game.Wait(2);
    // Shows that the beam does reach the opponent; without this, the empty list below could just
    // mean that it fell short.
    EXPECT_EQ(Count(physics::OverlapCircle(Enemy().Position(), 5, LayerMask::FromText("Skill"))), 1);
    EXPECT_THAT(HitsDealtBy(Player()), IsEmpty());
}

TEST_F(HitRules, AWaveNeverCarriesAnybodyOffTheStage) {
    Reset(100);
    Teach(Player(), 3);
    // Overrides the places that Reset gave: the two now stand 60 apart, with the enemy 20 short of
    // the 450 it may not pass.
    Player().object().at.x = 370;
    Enemy().object().at.x = 430;
    Cast(Player(), Move::Ultra);
    EXPECT_EQ(Count(HitsDealtBy(Player())), 6);
    EXPECT_LE(Enemy().Position().x, 450);
}

}  // namespace
}  // namespace vq
