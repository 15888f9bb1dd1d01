/*
 * Puts every row of a table of hero moves through the same three checks: its hits from both sides,
 * its end when the caster is struck, and the clean-up when the battle ends in mid cast. CastFrom
 * stands the fighters, teaches the hero and casts; HitsDealtBy or WaitForLaunch then steps the
 * game on. WaitForLaunch counts from the moment it is called, so it has to follow the cast
 * directly.
 */
#include "tests/skills/SkillTest.h"

namespace vq {
namespace {

struct Row {
    // Serves twice: as the test's suffix, so it must be unique and hold only letters, digits or
    // underscores, and as a part of the prefab path that CastFrom looks for.
    const char* name;
    int hero;
    bool isUltra;
    int hits;
    // Palm, with 8 hits of which 4 may miss, passes with 4 to 8; a row left at 0 needs its exact
    // count.
    int mayMiss = 0;  ///< What is scattered at random does not all land.
};

constexpr Row kSkills[] = {
    {"Lance", 0, false, 6},     {"Sun", 0, true, 6},      {"Spears", 1, false, 6},      {"Blade", 1, true, 1},
    {"Crescents", 2, false, 4}, {"Harvest", 2, true, 6},  {"Fists", 3, false, 6},       {"Wave", 3, true, 6},
    {"Rail", 4, false, 9},      {"Salvo", 4, true, 7},    {"Gust", 5, false, 6},        {"Palm", 5, true, 8, 4},
    {"Pounce", 6, false, 1},    {"Storm", 6, true, 6},    {"Broadside", 7, false, 6},   {"Kraken", 7, true, 6},
    {"Bolt", 8, false, 5},      {"Verdict", 8, true, 7},  {"Rockfall", 9, false, 7, 4}, {"Quake", 9, true, 6},
    {"Twisters", 10, false, 4}, {"Cyclone", 10, true, 6}, {"Aurora", 11, false, 6},     {"Lancefall", 11, true, 11, 5},
    {"Breath", 12, false, 7},   {"Wyrm", 12, true, 5},    {"Eye", 13, false, 6},        {"Void", 13, true, 6},
};

// GoogleTest finds this by argument-dependent lookup and names the row in its messages.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class EverySkill : public SkillTest, public testing::WithParamInterface<Row> {
protected:
    // Reads what the caster holds now, so it answers for the row's hero only after Teach.
    static const SkillMoveData& MoveOf(const Fighter& caster) {
        const CharacterInfo& stats = caster.currentPowerData();
        return GetParam().isUltra ? stats.ultraMoveData : stats.ultimateMoveData;
    }

    void CastFrom(Fighter& caster, float distance) {
        Reset(distance);
        Teach(caster, GetParam().hero);
        // A fatal assertion returns from this helper alone: nothing is cast, and the calling test
        // goes on.
        ASSERT_THAT(MoveOf(caster).projectile.prefab.path, testing::HasSubstr(GetParam().name));
        Cast(caster, GetParam().isUltra ? Move::Ultra : Move::Ultimate);
    }

    void WaitForLaunch(const Fighter& caster) {
        const double launch = Time().now + MoveOf(caster).projectile.timeCreate + 0.08;
        game.StepUntil([&] { return Time().now > launch; });
    }

    static std::array<Fighter*, 2> Sides() { return {&Player(), &Enemy()}; }
};

TEST_P(EverySkill, LandsItsHitsFromEitherSideNearAndFar) {
    for (Fighter* caster : Sides()) {
        // CastFrom teaches the hero too, but the far distance is read from the move before the
        // first cast.
        Teach(*caster, GetParam().hero);
        // As far apart as the view allows, so that a move whose clock runs out too soon loses hits here.
        const float far = MoveOf(*caster).hasRanger ? MoveOf(*caster).ranger : 440;
        for (const float distance : {36.0f, -36.0f, far, -far}) {
            SCOPED_TRACE(fmt::format("{} at {}", caster->IsHuman() ? "player" : "enemy", distance));
            CastFrom(*caster, distance);
            const int hits = Count(HitsDealtBy(*caster));
            EXPECT_LE(hits, GetParam().hits);
            EXPECT_GE(hits, GetParam().hits - GetParam().mayMiss);
            ExpectAllGivenBack();
        }
    }
}

TEST_P(EverySkill, EndsWhenItsOwnerIsStruckAndCanBeCastAgain) {
    for (Fighter* caster : Sides()) {
        CastFrom(*caster, 205);
        WaitForLaunch(*caster);
        Strike(*caster, HitDataIndexName::SUPER_ATK_PUSH);
        const float struckAt = caster->Position().x;
        game.Wait(0.3f);
        EXPECT_EQ(caster->Position().x, struckAt) << "the skill still carries its owner";
        // Hits that landed during the 0.3 s wait are not in this count, which starts from the
        // health at the call.
        EXPECT_LE(Count(HitsDealtBy(*caster)), 2) << "only units already in flight may land";
        ExpectAllGivenBack();

        // A second cast shows that the broken-off one left no state that costs the move its hits.
        CastFrom(*caster, 120);
        EXPECT_GE(Count(HitsDealtBy(*caster)), GetParam().hits - GetParam().mayMiss);
    }
}

TEST_P(EverySkill, LeavesNothingBehindWhenTheBattleEndsInMidCast) {
    CastFrom(Enemy(), 205);
    WaitForLaunch(Enemy());
    Enemy().SetHP(0);
    ASSERT_TRUE(game.StepUntil([] { return Battle().isEndBattle; }, 5));
    ExpectAllGivenBack();
}

INSTANTIATE_TEST_SUITE_P(Skills, EverySkill, testing::ValuesIn(kSkills),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
}  // namespace vq
