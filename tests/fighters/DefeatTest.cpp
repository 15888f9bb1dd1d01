/*
 * Follows what happens when a fighter's health runs out: a revive offer, the end of the battle,
 * the boss's next form or the next team member. The tests mostly empty the health directly and
 * then step the game, because much of the reaction comes in later steps. `isFighting` tells
 * whether the fight is on, `isEndBattle` whether it is over for good. The boss and team fixtures
 * choose the line-up before `Begin`, which loads the battle from it.
 */
#include "data/tables/ConfigDataManager.h"
#include "fighters/body/SpineAnimator.h"
#include "match/hud/Hub.h"
#include "platform/input/TouchControls.h"
#include "platform/skeleton/Skeleton.h"
#include "tests/fighters/FightTest.h"

namespace vq {
namespace {

// Tells which form or member is on screen, by comparison with the skin named in the tables.
const std::string& SkinOf(const BaseCharacter& fighter) {
    return fighter.animator->SkeletonAnimation().skin;
}

using DefeatTest = FightTest;

TEST_F(DefeatTest, TheFirstFallOffersAReviveAndTheSecondEndsTheBattle) {
    Begin();
    Player().SetHP(0);
    game.Wait(0.1f);
    EXPECT_TRUE(Player().isDead());
    EXPECT_EQ(Battle().RebornCounter, 1);
    EXPECT_FALSE(Battle().isEndBattle);

    // `Reborn` is called directly instead of through the popup, so the test sets the normal time
    // scale itself.
    Time().scale = 1;
    Battle().Reborn();
    // Three tenths in whole numbers, multiplied before dividing: 1005 points give 3015 / 10 = 301.
    EXPECT_EQ(Player().HP(), Player().MaxHP() * 3 / 10);
    ASSERT_TRUE(game.StepUntil([] { return Battle().isFighting; }));
    Player().SetHP(0);
    game.Wait(0.1f);
    EXPECT_TRUE(Battle().isEndBattle);
    EXPECT_EQ(Enemy().currentState, Enemy().winState);
}

TEST_F(DefeatTest, EachFallsInTheStepOfTheBlowThatKillsIt) {
    Begin();
    Place(40);
    Enemy().SetHP(1);
    Do("press ATK");
    // The wait ends in the step in which the blow empties the health. No further step runs before
    // the checks, so the death must already have been handled.
    ASSERT_TRUE(game.StepUntil([] { return Enemy().HP() <= 0; }, 2));
    EXPECT_TRUE(Enemy().isDead());
    EXPECT_TRUE(Battle().isEndBattle);

    Begin();
    Place(40);
    Player().SetHP(1);
    Ai().ForceChangeTask(TaskIndex::WantToAtk);
    ASSERT_TRUE(game.StepUntil([] { return Player().HP() <= 0; }, 3));
    EXPECT_TRUE(Player().isDead());
    EXPECT_EQ(Battle().RebornCounter, 1);
}

TEST_F(DefeatTest, TheEnemyCelebratesARefusedRevive) {
    Begin();
    Player().SetHP(0);
    Do("tap PopupRevive.OnNoThank");
    EXPECT_TRUE(Battle().isEndBattle);
    EXPECT_EQ(Enemy().currentState, Enemy().winState);
}

TEST_F(DefeatTest, ADeathWaitsForTheSkillAndThenNothingTouchesTheWinner) {
    Begin();
    Player().SetKI(Player().MaxKI());
    Do("press BEAM");
    Enemy().SetHP(0);
    game.Wait(0.5f);
    // The beam is still running, so the enemy has no health left but the battle goes on.
    EXPECT_FALSE(Battle().isEndBattle);
    ASSERT_TRUE(game.StepUntil([] { return Enemy().isDead(); }));
    EXPECT_TRUE(Match().isWin);

    Strike(Player());
    EXPECT_EQ(Lost(Player()), 0);
    // Even empty health must not pull the winner out of the win state or bring up a revive offer.
    Player().SetHP(0);
    game.Wait(0.5f);
    EXPECT_EQ(Player().currentState, Player().winState);
    EXPECT_EQ(Battle().RebornCounter, 0);
}

TEST_F(DefeatTest, ADoubleKnockOutIsAWinWithoutAReviveOffer) {
    Begin();
    // Both are emptied before the next step, the player first, so the win does not depend on the
    // enemy having been emptied first.
    Player().SetHP(0);
    Enemy().SetHP(0);
    game.Wait(0.2f);
    EXPECT_TRUE(Match().isWin);
    EXPECT_EQ(Battle().RebornCounter, 0);
}

TEST_F(DefeatTest, SurvivalCarriesHealthOverAndBringsTheNextEnemy) {
    Match().currentHP = 700;
    Match().BoostHp = true;
    Begin(GameMode::SURVIVAL);
    EXPECT_EQ(Player().HP(), 1400);
    // Kept only to compare addresses: the next enemy is another object, and this one is not read
    // again.
    const NpcControl* first = &Enemy();
    Enemy().SetHP(0);
    EXPECT_TRUE(game.StepUntil([&] { return &Enemy() != first && Enemy().stateID() == IdleStateID; }));
    EXPECT_FALSE(Battle().isEndBattle);
}

TEST_F(DefeatTest, BoostersWorkForOneBattle) {
    Begin();
    const int plainHP = Player().MaxHP();
    Match().BoostHp = Match().BoostPower = true;
    Begin();
    // `MaxHP` is a whole number, so the product needs converting: 1001 points would give 1301.3.
    EXPECT_EQ(Player().MaxHP(), ToInt(float(plainHP) * 1.3f));
    Strike(Enemy(), HitDataIndexName::ATK_COMBO_4);
    EXPECT_EQ(Lost(Enemy()), ToInt(float(DamageOf({HitDataIndexName::ATK_COMBO_4})) * 1.2f));
    // `Begin` uses the boosters up, so a third battle would start without them.
    EXPECT_FALSE(Match().BoostHp || Match().BoostPower);
}

class BossTest : public FightTest {
protected:
    // The enemy row of the first form. The later forms are the rows after it, 6 and 7.
    static constexpr int kBoss = 5;

    void SetUp() override {
        Match().npc = kBoss;
        Begin(GameMode::VERSUS, 14);
    }
};

TEST_F(BossTest, GoesThroughThreeFormsAndStillHitsInTheLast) {
    for (int phase = 1; phase <= 2; ++phase) {
        Enemy().SetHP(-5);
        // The overshoot of 5 is not carried into the next form. With a maximum of 900 the second
        // form starts at 600 and the third at 300.
        EXPECT_EQ(Enemy().HP(), Enemy().MaxHP() * (3 - phase) / 3);
        EXPECT_FALSE(Battle().isFighting);
        ASSERT_TRUE(game.StepUntil([] { return Battle().isFighting; }, 2));
        EXPECT_EQ(SkinOf(Enemy()), ConfigDataManager::Enemy(kBoss + phase).skin_name);
        EXPECT_TRUE(Player().object().IsActive());
    }
    Place(40);
    Ai().ForceChangeTask(TaskIndex::WantToAtk);
    EXPECT_TRUE(Reaches(Player(), HitHardStateID));
    // There is no fourth form, so this fall ends the battle.
    Enemy().SetHP(-5);
    EXPECT_TRUE(game.StepUntil([] { return Battle().isEndBattle; }, 1));
}

TEST_F(BossTest, APhaseWaitsForThePlayersSkillAndIsNotSkipped) {
    // Set by hand in place of a real cast, so the test decides exactly when the skill ends.
    Player().isStrongSkill = true;
    Enemy().SetHP(0);
    game.Wait(1);
    EXPECT_EQ(Enemy().bossState, 0);
    // A last hit lands between the end of the skill and the boss's next step.
    Player().isStrongSkill = false;
    Strike(Enemy());
    // Long enough for a second change of form to show, if the extra hit had caused one.
    game.Wait(5);
    EXPECT_EQ(Enemy().bossState, 1);
    EXPECT_EQ(Enemy().HP(), Enemy().MaxHP() * 2 / 3);
}

TEST_F(BossTest, ATransformationDoesNotRestartTheFightOfADeadPlayer) {
    // With the revives used up, the player stays dead while the boss changes form. The change
    // would normally start the fight again within 2 s.
    Battle().RebornCounter = InGameManager::sMaxReborn;
    Enemy().SetHP(0);
    Player().SetHP(0);
    game.Wait(2);
    EXPECT_TRUE(Player().isDead());
    EXPECT_FALSE(Battle().isFighting);
}

class TeamTest : public FightTest {
protected:
    void SetUp() override {
        Match().SetPlayer2(1);
        Match().SetPlayer3(2);
        Match().npc2 = 3;
        Match().npc3 = 4;
        Begin(GameMode::MODE_3VS3);
    }
};

TEST_F(TeamTest, AMultiHitKillBringsInOneMemberUnharmed) {
    Enemy().SetHP(1);
    // The blows are about 0.11 s apart and the next member enters after one second. The last blow,
    // at about 1.1 s, therefore meets the newcomer before the fight resumes and must cost it
    // nothing.
    for (int hit = 0; hit < 11; ++hit) {
        Strike(Enemy());
        game.Wait(0.11f);
        EXPECT_FALSE(Battle().isFighting);
    }
    ASSERT_TRUE(game.StepUntil([] { return Battle().isFighting; }, 0.3f));
    EXPECT_EQ(Enemy().currentChar, 1);
    EXPECT_EQ(Lost(Enemy()), 0);
    EXPECT_EQ(Enemy().KI(), Enemy().MaxKI());
    EXPECT_EQ(SkinOf(Enemy()), ConfigDataManager::Enemy(3).skin_name);
    EXPECT_FALSE(
        game.StepUntil([] { return Enemy().animator->SkeletonAnimation().CurrentAnimation() != "idle_3_1"; }, 2))
        << "no second arrival follows";
}

TEST_F(TeamTest, AComboFindsNothingToStrikeOverAFallenMember) {
    Place(40);
    Player().SetHP(0);
    game.Wait(0.1f);
    Enemy().SetKI(0);
    Enemy().ChangeState(Enemy().atkComboState[0]);
    // Ends 0.9 s after the fall, before the next member enters at one second, so the combo meets
    // only the fallen one.
    game.Wait(0.8f);
    EXPECT_EQ(Enemy().KI(), 0) << "a step that lands refunds energy";
}

TEST_F(TeamTest, TheControlsStayAwayUntilTheMemberAfterASkillsVictimHasArrived) {
    const Ref<Object> button = TouchButton::Named("KI")->object();
    Player().SetKI(Player().MaxKI());
    Do("press BEAM");
    Enemy().SetHP(0);
    ASSERT_TRUE(game.StepUntil([] { return Enemy().IsDown(); }));
    // A zero x axis means that the button is scaled away to nothing.
    EXPECT_EQ(button->WorldMatrix().x, Vec2{});
    ASSERT_TRUE(game.StepUntil([] { return Battle().isFighting; }));
    EXPECT_NE(button->WorldMatrix().x, Vec2{});
}

TEST_F(TeamTest, AfterAPlainKillTheNextMemberEntersOneSecondLater) {
    for (BaseCharacter* side : {static_cast<BaseCharacter*>(&Enemy()), static_cast<BaseCharacter*>(&Player())}) {
        side->SetHP(0);
        // Sixty steps make one second: the member must still be the old one after 59 and the new
        // one after the sixtieth.
        for (int step = 1; step < 60; ++step) {
            game.Step();
            ASSERT_EQ(side->currentChar, 0) << "after " << step << " steps";
        }
        game.Step();
        EXPECT_EQ(side->currentChar, 1);
        ASSERT_TRUE(game.StepUntil([] { return Battle().isFighting; }, 0.5f));
    }
}

TEST_F(TeamTest, TheBattleEndsWithTheLastMember) {
    for (int member = 0; member < 3; ++member) {
        EXPECT_FALSE(Battle().isEndBattle);
        EXPECT_EQ(Enemy().currentChar, member);
        Enemy().SetHP(0);
        // Covers the second until the next member enters and the half second or less until the
        // fight resumes.
        game.Wait(1.6f);
    }
    EXPECT_TRUE(Battle().isEndBattle);
}

TEST_F(TeamTest, ASwitchKeepsEachMembersHealthAndIgnoresTheFallenAndTheMissing) {
    Player().SetHP(123);
    Player().SwitchChar(2);
    EXPECT_EQ(Lost(Player()), 0);
    EXPECT_EQ(SkinOf(Player()), ConfigDataManager::Hero(2).getSkin());
    // The switch trades places in the stored team: hero 2 now leads and hero 0 stands third.
    EXPECT_EQ(Match().player(), 2);
    EXPECT_EQ(Match().player3(), 0);
    EXPECT_EQ(Player().hub->charHubs[1].charSlot, 0);

    Player().baseCharInfos[1].hp = 0;
    // Slot 1 has fallen, and 3 and -1 lie outside the slots 0 to 2.
    for (int slot : {1, 3, -1}) Player().SwitchChar(slot);
    EXPECT_EQ(Player().currentChar, 2);
    Player().SwitchChar(0);
    EXPECT_EQ(Player().HP(), 123);
}

TEST_F(TeamTest, TheSwitchKeyCallsTheNextLivingMember) {
    for (int expected : {1, 2, 0}) {
        Do("key E");
        EXPECT_EQ(Player().currentChar, expected);
        game.Step();
    }
    // From slot 0 the key now has to pass over the fallen slot 1 and call slot 2.
    Player().baseCharInfos[1].hp = 0;
    Do("key E");
    EXPECT_EQ(Player().currentChar, 2);
    game.Step();

    Player().SetHP(0);
    game.Step();
    Do("key E");
    EXPECT_EQ(Player().currentChar, 2) << "the line-up calls the next member itself";
    ASSERT_TRUE(game.StepUntil([] { return Battle().isFighting; }, 2));
    // After slot 2 the search wraps round to 0.
    EXPECT_EQ(Player().currentChar, 0);

    for (int member = 0; member < 3; ++member) {
        Enemy().SetHP(0);
        game.Wait(1.6f);
    }
    ASSERT_TRUE(Battle().isEndBattle);
    Do("key E");
    EXPECT_EQ(Player().currentChar, 0) << "the team is stored as it ended";
    EXPECT_EQ(Match().player(), 0);
}

TEST_F(TeamTest, AnEnemysSwitchDoesNotCutARevivesStartShort) {
    Enemy().SetHP(0);
    Battle().Reborn();
    // The enemy's next member is ready after about 1.5 s, but the fight must go on waiting for the
    // revive's longer start.
    game.Wait(3);
    EXPECT_EQ(Enemy().currentChar, 1);
    EXPECT_FALSE(Battle().isFighting);
}

}  // namespace
}  // namespace vq
