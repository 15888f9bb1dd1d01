/*
 * Stages casts in a running battle and measures them by the health they cost. The usual order is
 * Reset, Teach, Cast, HitsDealtBy and ExpectAllGivenBack; Cast takes its cost from the record that
 * Teach put in. The end of a move and the clean-up are both judged by what is still spawned in one
 * effect pool.
 */
#include "tests/skills/SkillTest.h"

#include "match/hud/InGameGUI.h"
#include "platform/input/TouchControls.h"
#include "platform/pool/SpawnPool.h"
#include "skills/Striker.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {
namespace {

constexpr int kEndlessHp = 1'000'000;

bool AnythingCanStrike() {
    // The pointer that Find returns serves as the condition, so effects without a Striker do not
    // prolong a move.
    return std::ranges::any_of(SpawnPool::Named("InGameEffect")->Spawned(), &Object::Find<Striker>);
}

}  // namespace

void SkillTest::Reset(float distance) {
    game.StepUntil([] { return Player().stateID() == IdleStateID && Enemy().stateID() == IdleStateID; }, 5);
    for (Fighter* fighter : std::array<Fighter*, 2>{&Player(), &Enemy()}) {
        fighter->currentCharInfo().hp = fighter->currentCharInfo().maxHP = kEndlessHp;
        fighter->SetKI(0);
    }
    Place(distance);
    game.Wait(0.7f);
}

void SkillTest::Teach(Fighter& fighter, int hero) {
    // Replaces the whole list, so edits made to the earlier records are gone.
    fighter.currentCharInfo().levelPowerInfo = {CharacterInfo::OfHero(hero)};
}

void SkillTest::Cast(Fighter& fighter, Move move) {
    const CharacterInfo& stats = fighter.currentPowerData();
    fighter.SetKI((move == Move::Ultra ? stats.ultraMoveData : stats.ultimateMoveData).kiCost);
    fighter.ChangeState(move == Move::Ultra ? fighter.ultraMoveState : fighter.ultimateMoveState);
}

std::vector<int> SkillTest::HitsDealtBy(const Fighter& fighter) {
    std::vector<int> hits;
    int hp = fighter._oppenent->HP();
    const bool ended = game.StepUntil(
        [&] {
            const int now = fighter._oppenent->HP();
            // A drop from 100 to 95 records 5 and makes 95 the new mark. Losses within one step
            // merge into one entry.
            if (now < hp) hits.push_back(std::exchange(hp, now) - now);
            // Both are needed: shots may still fly after the flag drops, and a move may not have
            // launched any yet.
            return !fighter.isStrongSkill && !AnythingCanStrike();
        },
        7);
    EXPECT_TRUE(ended) << "the move does not end";
    return hits;
}

std::vector<std::string> SkillTest::OutOfThePool() {
    std::vector<std::string> names;
    for (const Object* instance : SpawnPool::Named("InGameEffect")->Spawned()) names.push_back(instance->name);
    return names;
}

void SkillTest::ExpectAllGivenBack() {
    // The result is dropped because the next line checks again and names what is left.
    game.StepUntil([] { return OutOfThePool().empty(); }, 3);
    EXPECT_THAT(OutOfThePool(), testing::IsEmpty());
    EXPECT_FALSE(Player().isStrongSkill || Enemy().isStrongSkill);
    EXPECT_FALSE(InGameGUI::I().pushBtn->ActiveSelf());
    EXPECT_FALSE(Battle().isHightLightSkill());
    // After the end of a battle, the camera, time scale and controls are not checked.
    if (Battle().isEndBattle) return;

    const CameraFxHandle& camera = CameraFxHandle::I();
    EXPECT_FALSE(camera.showOnlyP1() || camera.showOnlyP2() || camera.skipUseFightSpace);
    EXPECT_EQ(Time().scale, 1);
    EXPECT_NE(TouchButton::Named("ATK")->object().WorldScale(), Vec2{}) << "the controls stay hidden";
}

}  // namespace vq
