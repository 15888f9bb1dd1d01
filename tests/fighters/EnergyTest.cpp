/*
 * Covers the energy bar and what it pays for: charging, transforming, the beam and the ultra with
 * its cooldown. A test fills the energy, presses a button and follows the skill by the number of
 * skill objects in the effect pool. Where a skill's own news would be hard to time, the test hands
 * it to the player's current state instead. Changes to the player's stats go into the live record,
 * so they have to be made before the cast.
 */
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "match/hud/InGameGUI.h"
#include "match/hud/InputNote.h"
#include "platform/pool/SpawnPool.h"
#include "skills/BaseSkill.h"
#include "skills/camera/CameraFxHandle.h"
#include "tests/fighters/FightTest.h"

namespace vq {
namespace {

class EnergyTest : public FightTest {
protected:
    // Fills the energy first, so that the price cannot stop the cast. A failed `ASSERT` leaves
    // only this helper; the calling test goes on.
    void Cast(std::string_view button) {
        Player().SetKI(Player().MaxKI());
        Do(fmt::format("press {}", button));
        ASSERT_TRUE(Player().isStrongSkill);
    }

    // The news goes to whichever state is current, so the caller must have brought the player into
    // the right one.
    static void Report(const SuperSkillReloadParam& news) { Player().currentState->ReloadState(news); }
    static CharacterInfo& Stats() { return Player().currentCharInfo().levelPowerInfo[0]; }
    static int SkillsOut() {
        // `Find` gives a null pointer for an object without a skill, which counts as false here.
        return int(std::ranges::count_if(SpawnPool::Named("InGameEffect")->Spawned(), &Object::Find<BaseSkill>));
    }
};

TEST_F(EnergyTest, ChargingGainsOnlyInTheFightAndStopsWhenFull) {
    Begin();
    EXPECT_EQ(Player().KI(), Player().MaxKI() / 2);
    Do("hold CHARGE");
    game.Wait(4);
    // Accepts the maximum up to 2 points above it, as the last gain may overshoot.
    EXPECT_NEAR(Player().KI(), Player().MaxKI() + 1, 1);
    Do("release CHARGE");
    EXPECT_EQ(Player().stateID(), IdleStateID);
}

TEST_F(EnergyTest, AChargeBegunWithFullEnergyEndsOnRelease) {
    Match().BoostKi = true;
    Begin();
    ASSERT_EQ(Player().KI(), Player().MaxKI());
    Do("hold CHARGE");
    EXPECT_EQ(Player().stateID(), ChargeEnergyStateID);
    Do("release CHARGE");
    EXPECT_EQ(Player().stateID(), IdleStateID);
}

TEST_F(EnergyTest, AFullChargeTransformsAFighterWithAFurtherPowerLevel) {
    Begin();
    CharacterInfo stronger = Stats();
    stronger.maxHP += 400;
    Player().currentCharInfo().levelPowerInfo.push_back(stronger);
    Player().SetHP(100);
    Player().SetKI(Player().MaxKI());
    Do("press CHARGE");
    // The rise in maximum health is added to what is left: 100 + 400.
    EXPECT_EQ(Player().HP(), 500);
    EXPECT_EQ(Player().KI(), Player().MaxKI() - 50);
    // The transformation has to last between one and two seconds.
    EXPECT_FALSE(Reaches(Player(), IdleStateID, 1));
    EXPECT_TRUE(Reaches(Player(), IdleStateID, 1));
}

TEST_F(EnergyTest, ASkillTakesTheScreenAndAHitGivesEverythingBack) {
    Begin();
    Cast("BEAM");
    EXPECT_EQ(Player().KI(), Player().MaxKI() - Stats().ultimateMoveData.kiCost);
    EXPECT_EQ(Time().scale, 0.75f);
    ASSERT_TRUE(game.StepUntil([] { return SkillsOut() == 1; }, 3));
    EXPECT_EQ(Time().scale, 1);
    Report({.isHitSuperSkill = true});
    EXPECT_TRUE(InGameGUI::I().pushBtn->ActiveSelf());

    // The blow comes in the middle of the contest, when button, highlight, camera and skill object
    // are all in use and must all be given back.
    Strike(Player());
    EXPECT_FALSE(Player().isStrongSkill);
    EXPECT_FALSE(InGameGUI::I().pushBtn->ActiveSelf());
    EXPECT_FALSE(Battle().isHightLightSkill());
    EXPECT_FALSE(CameraFxHandle::I().skipUseFightSpace);
    EXPECT_EQ(SkillsOut(), 0);
}

TEST_F(EnergyTest, AContestOutlastsTheClockAndLosingItHurts) {
    Begin();
    // Without a projectile, the news about this skill comes from the test alone.
    Stats().ultimateMoveData.projectile.prefab = {};
    Cast("BEAM");
    Report({.isHitSuperSkill = true});
    EXPECT_FALSE(Reaches(Player(), IdleStateID, 10));
    Report({true, true, true});
    EXPECT_EQ(Lost(Player()), Player().GetHitData(HitDataIndexName::ULTIMATE_MOVE_LOSE)->getDamage_NPC());
    EXPECT_FALSE(Player().isStrongSkill);
}

TEST_F(EnergyTest, TheTimedJumpLaunchesOnceAndEndsWithItsState) {
    Begin();
    SkillMoveData& move = Stats().ultimateMoveData;
    move.flash = true;
    move.flashTime = 0.4f;
    move.flashDelta = 40;
    Cast("BEAM");
    ASSERT_TRUE(game.StepUntil([] { return SkillsOut() > 0; }, 3));
    EXPECT_NEAR(Player().GetOpDistance(), 40, 1);
    EXPECT_EQ(SkillsOut(), 1);

    game.Wait(10);
    Place(160);
    Cast("BEAM");
    // Catches the second jump on its way from 160 to 40. The blow must stop both the rest of the
    // jump and the launch.
    ASSERT_TRUE(game.StepUntil([] { return Player().GetOpDistance() < 150; }, 3));
    Strike(Player());
    EXPECT_FALSE(game.StepUntil([] { return SkillsOut() > 0; }, 1));
    EXPECT_GT(Player().GetOpDistance(), 140);
}

TEST_F(EnergyTest, StraySkillNewsMeansNothingToOtherStates) {
    Begin();
    Do("hold CHARGE");
    Do("press BLOCK");
    Report({.isEndSkill = true});
    EXPECT_FALSE(game.StepUntil([] { return SkillsOut() > 0; }, 0.4f)) << "the counter must not fire";
    EXPECT_EQ(Player().stateID(), CounterStateID);
}

TEST_F(EnergyTest, TheUltraCoolsDownByItsOwnTalent) {
    SetHeroLevel(0, 2);
    for (int i = 0; i < 5; ++i) DataManager::I().UpgradeTalent(ETalent::SKILL_ULTIMATE);
    Begin();
    Cast("ULTRA");
    const double start = Time().now;
    game.StepUntil([] { return !InputNote::I().coolDownUltra.Enable(); });
    // Five upgrades take 2 s off the cooldown.
    EXPECT_NEAR(Time().now - start, Stats().coolDownUltra - 2, 0.05);
}

TEST_F(EnergyTest, TheUltraOpensByLevel) {
    struct Case {
        int hero;
        int level;
        bool opens;
    };
    // Each hero is tried one level below the opening level and at it: 2 for hero 0, 9 for hero 1.
    for (const Case& c : {Case{0, 1, false}, Case{0, 2, true}, Case{1, 8, false}, Case{1, 9, true}}) {
        Match().SetPlayer(c.hero);
        SetHeroLevel(c.hero, c.level);
        Begin();
        Player().SetKI(Player().MaxKI());
        Do("press ULTRA");
        EXPECT_EQ(Player().stateID() == UlTraMoveStateID, c.opens) << c.hero << " at " << c.level;
    }
}

}  // namespace
}  // namespace vq
