/*
 * Tests close combat and movement in a real battle: combos, blocks, counters, dashes, stuns, and
 * the limits that stop a fighter. Blows come either from buttons and enemy states, where distance
 * and timing matter, or straight from `Strike` and `OnGetHit`, which need no contact. The results
 * are read from the fighters' states, health, energy and positions. Health lost is not restored
 * between blows, so expected losses add up within a battle.
 */
#include "data/match/LessonFlags.h"
#include "fighters/body/FighterMoveController2D.h"
#include "fighters/states/HitStates.h"
#include "match/hud/InputNote.h"
#include "match/stage/MapInfo.h"
#include "platform/render/Canvas.h"
#include "skills/camera/CameraFxHandle.h"
#include "skills/interface/FxHero.h"
#include "tests/fighters/FightTest.h"

namespace vq {
namespace {

using enum HitDataIndexName;
using MeleeTest = FightTest;

TEST_F(MeleeTest, AWholeComboConnectsRefundsEnergyAndSendsTheEnemyFlying) {
    Begin();
    Place(50);
    const float ki = Player().KI();
    Mash(4);
    EXPECT_EQ(Enemy().stateID(), HitHardStateID);
    // Gives the thrown enemy time to fly from about 50 to more than 100 away.
    game.Wait(1);
    EXPECT_EQ(Lost(Enemy()), DamageOf({ATK_COMBO_1, ATK_COMBO_2, ATK_COMBO_3, ATK_COMBO_4}));
    // The four steps that landed refund 20 energy in total.
    EXPECT_EQ(Player().KI(), ki + 20);
    EXPECT_GT(Player().GetOpDistance(), 100);
}

TEST_F(MeleeTest, APressBeforeTheChainWindowIsLostAndAMissRefundsNothing) {
    Begin();
    const float ki = Player().KI();
    Do("press ATK");
    game.Step();
    // Comes one step after the first press, too early to count. The fighter is therefore still in
    // the first combo state 0.3 s later, and then goes idle.
    Do("press ATK");
    game.Wait(0.3f);
    EXPECT_EQ(Player().currentState, Player().atkComboState[0]);
    EXPECT_TRUE(Reaches(Player(), IdleStateID));
    EXPECT_EQ(Player().KI(), ki);
    EXPECT_EQ(Lost(Enemy()), 0);
}

TEST_F(MeleeTest, ABlockTakesATenthUntilAStrongDashBreaksIt) {
    Begin();
    Place(100);
    Do("hold BLOCK");
    // A copy, so the raised damage does not reach the enemy's own record. The high value keeps a
    // tenth of it well above the minimum of 1.
    HitData blow = *Enemy().GetHitData(ATK_COMBO_4);
    blow.dame = 200;
    Player().OnGetHit(blow, Player().Position());
    EXPECT_EQ(Lost(Player()), blow.getDamage_NPC() / 10);
    EXPECT_EQ(Player().stateID(), BlockStateID);

    Enemy().ChangeState(Enemy().superMoveState);
    // The dash hits twice: the first hit breaks the block, the second throws the player.
    EXPECT_TRUE(Reaches(Player(), HitNormalStateID));
    EXPECT_TRUE(Reaches(Player(), HitHardStateID));
}

TEST_F(MeleeTest, AStrongDashPassesHarmlesslyThroughACombo) {
    Begin();
    Enemy().ChangeState(Enemy().superMoveState);
    Do("press ATK");
    // `hitOpponent` deals the record chosen here, so the push arrives at a known moment, while the
    // player is in the combo.
    Enemy().currentHitDataIndex = SUPER_ATK_PUSH;
    Enemy().hitOpponent(Player().Position());
    EXPECT_EQ(Lost(Player()), 0);
    EXPECT_EQ(Player().stateID(), AtkComboStateID);
}

TEST_F(MeleeTest, ACounterTurnsTheBlowOnTheAttacker) {
    Begin();
    Do("hold CHARGE");
    Do("press BLOCK");
    ASSERT_EQ(Player().stateID(), CounterStateID);
    Strike(Player());
    // The blow costs the player nothing, while the enemy pays at once with the damage of the
    // counter record. The hard hit comes only later.
    EXPECT_EQ(Lost(Player()), 0);
    EXPECT_EQ(Lost(Enemy()), DamageOf({COUNTER}));
    EXPECT_TRUE(Reaches(Enemy(), HitHardStateID)) << "the counter's shot follows";
}

TEST_F(MeleeTest, EveryDashAttackLandsOnceAndIsPaidFor) {
    Begin();
    for (int dash = 1; dash <= 8; ++dash) {
        Place(150);
        Player().SetKI(100);
        Do("press TELEPORT");
        game.Wait(1);
        // Exact equality also shows that a dash which lands refunds nothing.
        EXPECT_EQ(Player().KI(), 100 - Player().currentPowerData().dashStateData.kiCost);
        // The loss is the total so far: after the third dash it must be three times the damage of
        // one. A dash that hit twice or missed would break the count.
        EXPECT_EQ(Lost(Enemy()), dash * DamageOf({DASH_ATK}));
    }
}

TEST_F(MeleeTest, AFurtherHitRestartsTheStunFromItsOwnCopyOfTheRecord) {
    Begin();
    HitData hit;
    hit.stunTime = 0.5f;
    Enemy().OnGetHit(hit, {});
    game.Wait(0.4f);
    Enemy().OnGetHit(hit, {});
    // Changed after the hit was dealt: a state that kept a reference to this record would now end
    // its stun at once.
    hit.stunTime = 0;
    game.Wait(0.4f);
    // At 0.8 s the first stun would have ended at 0.5 s, but the second runs from 0.4 to 0.9 s.
    // The next wait covers that end.
    EXPECT_EQ(Enemy().stateID(), HitNormalStateID);
    EXPECT_TRUE(Reaches(Enemy(), IdleStateID, 0.2f));
    EXPECT_EQ(Lost(Enemy()), 2) << "every hit costs at least 1";
}

TEST_F(MeleeTest, AHardHitBouncesOffTheWall) {
    Begin();
    const float wall = MapInfo::Current().right;
    // The player stands between the enemy and the middle of the stage, so the blow drives the
    // enemy into the wall 30 units behind it.
    Player().object().SetPosition({wall - 60, Player().Position().y});
    Enemy().object().SetPosition({wall - 30, Enemy().Position().y});
    game.Wait(1);
    Strike(Enemy(), ATK_COMBO_4);
    ASSERT_TRUE(Reaches(Enemy(), IdleStateID));
    // Coming to rest beyond the player's starting place is possible only by bouncing back from the
    // wall.
    EXPECT_LT(Enemy().Position().x, wall - 60);
}

TEST_F(MeleeTest, AMissingHitRecordDealsNothingAndTheEnemysIsReported) {
    Begin();
    Place(30);
    Player().currentCharInfo().levelPowerInfo[0].hitDataList.clear();
    Mash(4);
    EXPECT_EQ(Lost(Enemy()), 0);

    // Counts matching lines in the recent log. The fixture's destructor looks at `faults` instead,
    // which has to stay empty even though this test provokes errors.
    const auto reported = [] {
        return std::ranges::count_if(Shared<Log>().recent, [](const Log::Line& line) {
            return line.level == LogLevel::Error && line.text.find("has no hit") != std::string::npos;
        });
    };
    EXPECT_EQ(reported(), 0);
    Enemy().currentCharInfo().levelPowerInfo[0].hitDataList.clear();
    Place(30);
    Ai().ForceChangeTask(TaskIndex::WantToAtk);
    game.StepUntil([] { return Ai().currentTask == TaskIndex::None; });
    EXPECT_EQ(Lost(Player()), 0);
    EXPECT_GT(reported(), 0);
}

TEST_F(MeleeTest, TrainingHurtsNobody) {
    Begin(GameMode::TRANING);
    Strike(Player());
    Strike(Enemy());
    // The blow is felt as usual; only the health stays untouched.
    EXPECT_EQ(Enemy().stateID(), HitNormalStateID);
    EXPECT_EQ(Lost(Player()) + Lost(Enemy()), 0);
}

TEST_F(MeleeTest, TheTutorialSparesAPupilBelowHalfHealth) {
    Begin();
    TutorialFlags::isTutorial() = true;
    // Exactly half is not yet below half, so the first blow still costs health and only the second
    // is spared.
    Player().SetHP(Player().MaxHP() / 2);
    Strike(Player());
    const int left = Player().HP();
    Strike(Player());
    EXPECT_LT(left, Player().MaxHP() / 2);
    EXPECT_EQ(Player().HP(), left);
}

using MovementTest = FightTest;

TEST_F(MovementTest, AJumpLandsAndStaysLandedWhateverTheGroundsHeight) {
    Begin();
    FighterMoveController2D& mover = *Player().moveHandler;
    for (float ground : {-2.0f, -0.3f, 1.7f, 7.1f, -33.33f}) {
        MapInfo::Current().ground = ground;
        // Lets the fighter settle on the moved ground before it jumps.
        game.Wait(1);
        Player().SetKI(Player().MaxKI());
        Do("stick 0 1");
        game.Wait(0.1f);
        Do("stick 0 0");
        EXPECT_TRUE(InputNote::I().lockBeam.Enable());
        ASSERT_TRUE(game.StepUntil([&] { return mover.becameGroundedThisFrame(); }, 2));
        game.Step();
        // A landed fighter must not leave the ground or jump again for half a second, which would
        // show if the height were missed by a fraction.
        EXPECT_FALSE(game.StepUntil([&] { return mover.isJump() || !mover.isGrounded(); }, 0.5f)) << ground;
        EXPECT_FALSE(InputNote::I().lockBeam.Enable());
    }
}

TEST_F(MovementTest, TheShadowAndTheGradesRingStayOnTheFloorUnderAFighterInTheAir) {
    Begin();
    Place(150);
    // Keeps references to the moving objects next to copies of their values at rest, so that both
    // later loops can compare the two.
    struct OnTheFloor {
        const BaseCharacter& fighter;
        const Object& ring;
        const Object& shadow;
        float standing, floor;
        Vec2 ringScale, shadowScale;
        float ringAlpha;
    };
    std::vector<OnTheFloor> marks;
    for (const BaseCharacter* fighter : std::initializer_list<const BaseCharacter*>{&Player(), &Enemy()}) {
        const Object& ring = fighter->fxHero->object();
        const Object& shadow = *fighter->object().FindChild("Shadow");
        ASSERT_NEAR(ring.Position().y, shadow.Position().y, 0.01f);
        // Checked before the next statement reads the alpha through this pointer.
        ASSERT_NE(ring.Find<CanvasGroup>(), nullptr);
        marks.push_back({*fighter, ring, shadow, fighter->Position().y, ring.Position().y, ring.scale, shadow.scale,
                         ring.Find<CanvasGroup>()->alpha});
    }

    // The player jumps; the enemy is knocked up and away.
    Do("stick 0 1");
    game.Wait(0.1f);
    Do("stick 0 0");
    // Raised by 60 first, so that the enemy is still more than 30 above its standing height when
    // the marks are checked.
    Enemy().object().SetPosition(Enemy().Position() + Vec2{0, 60});
    Strike(Enemy(), HitDataIndexName::ATK_COMBO_4);
    game.Wait(0.15f);

    for (const OnTheFloor& mark : marks) {
        SCOPED_TRACE(mark.fighter.object().name);
        ASSERT_GT(mark.fighter.Position().y, mark.standing + 30);
        EXPECT_NEAR(mark.ring.Position().y, mark.floor, 0.01f);
        EXPECT_NEAR(mark.shadow.Position().y, mark.floor, 0.01f);
        EXPECT_NEAR(mark.ring.Position().x, mark.fighter.Position().x, 0.01f);
        // Height shows in the marks only as a smaller size and, for the ring, a fainter colour.
        EXPECT_LT(mark.ring.scale.x, mark.ringScale.x);
        EXPECT_LT(mark.shadow.scale.x, mark.shadowScale.x);
        EXPECT_LT(mark.ring.Find<CanvasGroup>()->alpha, mark.ringAlpha);
    }
    ASSERT_TRUE(game.StepUntil([&] { return Player().moveHandler->becameGroundedThisFrame(); }, 2));
    // The wait above ends with the player's landing; the enemy gets another second to come down.
    game.Wait(1);
    for (const OnTheFloor& mark : marks) {
        EXPECT_NEAR(mark.ring.Position().y, mark.floor, 0.01f);
        EXPECT_FLOAT_EQ(mark.ring.scale.x, mark.ringScale.x);
        EXPECT_FLOAT_EQ(mark.ring.Find<CanvasGroup>()->alpha, mark.ringAlpha);
    }
}

TEST_F(MovementTest, MovesStopAtTheViewTheStageAndTheOpponent) {
    Begin();
    FighterMoveController2D& mover = *Player().moveHandler;
    const float half = mover.colliderSize.x / 2;
    mover.move({-2000, 0});
    // The edge of the collider stops at the limit, not the centre: with a width of 20, the centre
    // stays 10 inside.
    EXPECT_FLOAT_EQ(Player().Position().x - half, CameraFxHandle::I().left);
    // Lifts the limit of the camera's view, so the same move now runs on to the edge of the stage.
    CameraFxHandle::I().skipUseFightSpace = true;
    mover.move({-2000, 0});
    EXPECT_FLOAT_EQ(Player().Position().x - half, MapInfo::Current().left);
    mover.moveATK({2000, 0});
    // The colliders end up touching, which puts the centres two half widths apart.
    EXPECT_NEAR(Player().GetOpDistance(), 2 * half, 0.1f);
}

}  // namespace
}  // namespace vq
