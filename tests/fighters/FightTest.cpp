/*
 * Implements the fixture on which the fighter tests are built. The constructor starts the game,
 * `Begin` loads a battle and runs it up to the fight, and the helpers then move, strike or watch
 * the two fighters. `Begin` has to come before helpers that use the fighters.
 */
#include "tests/fighters/FightTest.h"

#include "data/match/CampaignSelection.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "shell/SceneIndex.h"

namespace vq {

FightTest::FightTest() {
    Do("start");
    Shared<Log>().echo = false;
    game.Wait(0.5f);
}

FightTest::~FightTest() {
    // Runs after each test, so a logged fault fails even a test whose own checks passed.
    EXPECT_THAT(Shared<Log>().faults, testing::IsEmpty());
}

void FightTest::Begin(GameMode mode, int level) {
    Match().gameMode = mode;
    CampaignSelection::MapSelected() = 0;
    CampaignSelection::LevelSelected() = level;
    Shared<Scenes>().Load(mode == GameMode::MODE_3VS3 ? SceneIndex::Battle3vs3 : SceneIndex::Battle);
    game.Step();
    ASSERT_TRUE(game.StepUntil([] { return Battle().isFighting; }));
    // Never far enough away to charge or shoot, and no wish to attack.
    Ai().aiParam = {.melee_range = 1e6f};
}

void FightTest::Place(float distance) {
    // Centred on x = 0: a distance of 140 puts the two at -70 and 70, at their present heights.
    Player().object().SetPosition({-distance / 2, Player().Position().y});
    Enemy().object().SetPosition({distance / 2, Enemy().Position().y});
    game.Step();
}

void FightTest::Mash(int taps) {
    for (int i = 0; i < taps; ++i) {
        Do("press ATK");
        game.Wait(0.23f);
    }
}

bool FightTest::Reaches(const BaseCharacter& fighter, StateID state, float seconds) {
    // On success the game stands at the step that showed the state; on failure the whole time has
    // passed.
    return game.StepUntil([&] { return fighter.stateID() == state; }, seconds);
}

void FightTest::Strike(BaseCharacter& victim, HitDataIndexName index) {
    victim.OnGetHit(*victim._oppenent->GetHitData(index), victim.Position());
}

int FightTest::DamageOf(std::initializer_list<HitDataIndexName> hits) {
    int total = 0;
    for (HitDataIndexName hit : hits) total += Player().GetHitData(hit)->getDamage(Player().Level(), Match().player());
    return total;
}

void FightTest::SetHeroLevel(int id, int level) {
    Prefs().SetInt(ConfigDataManager::Hero(id).saveKey + "level", level);
}

}  // namespace vq
