/*
 * Checks how the computer-run enemy picks a task and carries it out in a running battle. The
 * fixture starts the battle and then sets the AI's ranges. A test arranges distance, energy or
 * rates, lets the AI choose or forces a task on it, and steps the game until a fighter shows the
 * expected state. The AI record and both fighters belong to the running battle, so changes to them
 * act on the fight in progress.
 */
#include "fighters/body/SpineAnimator.h"
#include "platform/skeleton/Skeleton.h"
#include "tests/fighters/FightTest.h"

namespace vq {
namespace {

using enum TaskIndex;

class AIControlTest : public FightTest {
protected:
    // `Begin` overwrites the whole AI record, so the ranges have to be set after it.
    void SetUp() override {
        Begin();
        Ai().aiParam = {.melee_range = 46, .defend_move_range = 90, .strong_atk_range = 120};
    }

    static ConfigAIRecord& Row() { return Ai().aiParam; }
};

TEST_F(AIControlTest, ChoosesATaskByDistanceEnergyAndRates) {
    struct Case {
        float distance;
        float ki;
        ConfigAIRecord rates;
        TaskIndex task;
    };
    // Rates are 100 or left out, and the distances lie on either side of the melee range of 46.
    // Rows with several rates show which one wins: at 140 with 150 energy, normal and super
    // together give the normal move.
    const Case cases[] = {
        {140, 20, {.melee_rate = 100}, WantToChargeEnergy},
        {140, 99, {.melee_rate = 100, .charge_rate = 100}, WantToChargeEnergy},
        {140, 100, {.melee_rate = 100, .atk_combo_rate = 100, .charge_rate = 100}, WantToAtk},
        {30, 0, {.melee_rate = 100, .atk_strong_rate = 100}, WantToStrongAtk},
        {30, 0, {.melee_rate = 100}, WantToCounter},
        {30, 150, {.normal_skill_rate = 100}, None},
        {140, 150, {.normal_skill_rate = 100, .super_skill_rate = 100}, WantToNormalMove},
        {140, 150, {.super_skill_rate = 100, .ultra_skill_rate = 100}, WantToUltimateMove},
        {140, 150, {.ultra_skill_rate = 100, .transorm_rate = 100}, WantToUltraMove},
    };
    for (const Case& c : cases) {
        Place(c.distance);
        Enemy().SetKI(c.ki);
        // Replaces the whole record, melee range included, which is why the next line restores it.
        // No step runs before `GetNewTask`, so the AI decides on exactly the energy set above.
        Row() = c.rates;
        Row().melee_range = 46;
        EXPECT_EQ(Ai().GetNewTask(), c.task) << "case " << &c - cases;
    }
}

TEST_F(AIControlTest, RunsUpAndLandsAWholeCombo) {
    Ai().ForceChangeTask(WantToAtk);
    EXPECT_TRUE(Reaches(Enemy(), MoveStateID));
    EXPECT_TRUE(Reaches(Player(), HitHardStateID, 4));
    // `Reaches` stops in the step that shows the hard hit, so the enemy must still be in its
    // fourth combo state.
    EXPECT_EQ(Enemy().currentState, Enemy().atkComboState[3]);
}

TEST_F(AIControlTest, AHitCancelsThePlannedAttack) {
    Place(30);
    // The hit lands 0.2 s into this delay of 0.5 s. The last check then watches for 2 s, well past
    // the 0.3 s that were left.
    Row().action_delay = 0.5f;
    Ai().ForceChangeTask(WantToAtk);
    game.Wait(0.2f);
    ASSERT_TRUE(Ai().isChangingState());
    Strike(Enemy());
    EXPECT_FALSE(Reaches(Enemy(), AtkComboStateID));
}

TEST_F(AIControlTest, AnswersAlertsWhileChargingButNotWhileIdle) {
    Row().defend_rate = 100;
    Enemy().AlertAI(NormalMoveStateID);
    game.Step();
    Enemy().SetKI(40);
    Enemy().ChangeState(Enemy().chargeEnergyState);
    EXPECT_FALSE(Reaches(Enemy(), BlockStateID, 0.2f)) << "that alert is forgotten";

    Do("press KI");
    EXPECT_EQ(Enemy().stateID(), BlockStateID);
    // The block has to end between 1.45 and 1.55 s after the press: this wait must run out, the
    // next must not.
    EXPECT_FALSE(Reaches(Enemy(), IdleStateID, 1.45f));
    EXPECT_TRUE(Reaches(Enemy(), IdleStateID, 0.1f));
}

TEST_F(AIControlTest, DashesIntoASkillsWindUp) {
    Row().dash_counter_rate = 100;
    Enemy().SetKI(40);
    Enemy().ChangeState(Enemy().chargeEnergyState);
    Player().SetKI(Player().MaxKI());
    Do("press BEAM");
    EXPECT_TRUE(Reaches(Enemy(), DashStateID, 0.1f));
    EXPECT_TRUE(Reaches(Player(), HitNormalStateID, 0.5f));
    // A cast slows time, so a scale of 1 shows that the hit also ended the slow motion.
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(AIControlTest, ShootsOneToThreeTimesInARow) {
    const float cost = Enemy().currentPowerData().normalMoveData.kiCost;
    std::set<int> volleys;
    for (int i = 0; i < 20; ++i) {
        // Refilled each round, so that the shots of twenty rounds do not add up to a defeat.
        Player().SetHP(Player().MaxHP());
        Enemy().SetKI(150);
        Ai().ForceChangeTask(WantToNormalMove);
        game.StepUntil([] { return Ai().currentTask == None; });
        volleys.insert(int((150 - Enemy().KI()) / cost));
    }
    EXPECT_THAT(volleys, testing::ElementsAre(1, 2, 3));
}

TEST_F(AIControlTest, AnEnemyWithoutItsHandsAnimationsShootsWithTheRigsFirstShot) {
    NormalMoveData& shot = Enemy().currentCharInfo().levelPowerInfo[0].normalMoveData;
    shot.anim0 = "Normal_Skill_Left";
    shot.anim1 = "Normal_Skill_Right";
    Enemy().SetKI(150);
    Ai().ForceChangeTask(WantToNormalMove);
    std::set<std::string, std::less<>> played;
    // The condition doubles as a probe: it notes the animation after each step and ends the wait
    // once the task is done.
    game.StepUntil([&] {
        if (Enemy().stateID() == NormalMoveStateID) {
            played.emplace(Enemy().animator->SkeletonAnimation().CurrentAnimation());
        }
        return Ai().currentTask == None;
    });
    EXPECT_THAT(played, testing::ElementsAre("Normal_Skill_0"));
}

TEST_F(AIControlTest, ChargesForASkillThatItCannotPay) {
    Enemy().SetKI(0);
    Ai().ForceChangeTask(WantToUltimateMove);
    EXPECT_TRUE(Reaches(Enemy(), ChargeEnergyStateID));
    EXPECT_TRUE(Reaches(Enemy(), IdleStateID, 5));
    EXPECT_EQ(Ai().currentTask, None);
    // The enemy charges until it is full, not just until the skill is affordable.
    EXPECT_GE(Enemy().KI(), Enemy().MaxKI());
}

TEST_F(AIControlTest, HeldStillItDropsWhatItDoesAndOnlyTakesHitsUntilItIsFreed) {
    Place(140);
    Enemy().SetKI(0);
    Ai().ForceChangeTask(WantToUltimateMove);
    ASSERT_TRUE(Reaches(Enemy(), ChargeEnergyStateID));
    Do("enemy still");
    EXPECT_TRUE(Reaches(Enemy(), IdleStateID, 0.1f));
    Strike(Enemy());
    std::set<StateID> states;
    // A condition that stays false runs the full 5 s and collects the states seen on the way.
    game.StepUntil(
        [&] {
            states.insert(Enemy().stateID());
            return false;
        },
        5);
    EXPECT_THAT(states, testing::ElementsAre(IdleStateID, HitNormalStateID));
    EXPECT_EQ(Enemy().stateID(), IdleStateID);
    EXPECT_GT(Lost(Enemy()), 0);
    Do("enemy free");
    EXPECT_TRUE(Reaches(Enemy(), ChargeEnergyStateID));
}

}  // namespace
}  // namespace vq
