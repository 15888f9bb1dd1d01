// Whole fights, played by the bot through the controls.
#include <gmock/gmock.h>

#include "data/tables/ConfigDataManager.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "match/battle/InGameManager.h"
#include "match/stage/MapInfo.h"
#include "platform/core/Random.h"
#include "platform/render/Display.h"
#include "platform/storage/Preferences.h"
#include "tools/playtest/PlayJson.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

constexpr int kFightsPerBatch = 20;
constexpr float kLongestFight = 600;

/// A seed decides the heroes, the enemy and the mode. The heroes are about as grown as the chapter expects.
void StageFight(Playtest& game, int seed) {
    game.options.seed = seed;
    game.Run("pref trove.first 1");
    game.Run("start");
    RandomSource pick(seed);
    const int chapter = pick.Range(1, 12);
    const int level = std::min(49, 5 * chapter);
    const auto& heroes = ConfigDataManager::configHeroData().records;
    for (const HeroDataRecord& hero : heroes) {
        hero.setUnlocked();
        while (hero.getLevel() < level) hero.AddLevel();
        while (hero.getRank_Upped() < level / 10) hero.OnUpRank();
    }
    int member = 0;
    for (const char* key : {"player.current", "player.current2", "player.current3"}) {
        Prefs().SetInt(key, (seed + 5 * member++) % Count(heroes));
    }
    const int kind = seed % 10;
    game.Run(kind == 0   ? "battle tournament"
             : kind == 1 ? fmt::format("battle 3v3 {}", chapter)
                         : fmt::format("battle {} {}", chapter, kind == 2 ? 15 : pick.Range(1, 16)));
    game.Run("autoplay on");
}

bool IsOnStage(const BaseCharacter& fighter) {
    constexpr float kMargin = 60;
    const MapInfo& stage = *InGameManager::I().currentMap;
    const Vec2 at = fighter.Position();
    return at.x > stage.left - kMargin && at.x < stage.right + kMargin && at.y > stage.ground && at.y < stage.sky;
}

class BotFightTest : public testing::TestWithParam<int> {};

TEST_P(BotFightTest, EndByThemselvesWithoutAFault) {
    std::set<StateID> used;
    for (int seed = GetParam() * kFightsPerBatch + 1; seed <= (GetParam() + 1) * kFightsPerBatch; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Playtest game;
        StageFight(game, seed);
        const InGameManager& battle = InGameManager::I();
        const auto hasEnded = [&] {
            used.insert(battle.Player().stateID());
            return battle.isEndBattle;
        };
        EXPECT_TRUE(game.StepUntil(hasEnded, kLongestFight)) << game.DescribeScreen();
        game.Wait(5);
        EXPECT_NE(battle.Player().isDead(), battle.NPC().isDead()) << game.DescribeScreen();
        EXPECT_TRUE(IsOnStage(battle.Player()) && IsOnStage(battle.NPC())) << game.DescribeScreen();
        EXPECT_EQ(Time().scale, 1);
    }
    using enum StateID;
    EXPECT_THAT(used, testing::IsSupersetOf({MoveStateID, BlockStateID, ChargeEnergyStateID, DashStateID,
                                             AtkComboStateID, SuperMoveStateID, NormalMoveStateID, CounterStateID,
                                             UltimateMoveStateID, UlTraMoveStateID}));
}

INSTANTIATE_TEST_SUITE_P(TwoHundredFights, BotFightTest, testing::Range(0, 10));

// The rigged level is hard, not hopeless: the hero fights on half its base health, and the enemy on twice its own,
// with three times the damage and the top AI level. The bot still wins it about once in a hundred fights (4 of 300
// seeds), and wins every fight two levels later, when the rig is off (300 of 300). The bounds leave room for both.
TEST(RiggedLevelTest, IsLostBeforeTheTwoLevelUpsAndWonAfterThem) {
    constexpr int kSeeds = 20;
    const auto winsAt = [](int heroLevel) {
        int wins = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Playtest game;
            game.options.seed = seed;
            game.Run(fmt::format("pref tavrilevel {}", heroLevel));
            for (const char* line : {"pref trove.first 1", "pref campaign.target.level 1", "battle 1 2", "autoplay on",
                                     "until /fight/ended == true within 300"}) {
                game.Run(line);
            }
            wins += InGameManager::I().NPC().HP() <= 0;
        }
        return wins;
    };
    EXPECT_LE(winsAt(0), kSeeds / 5);
    EXPECT_GE(winsAt(2), kSeeds * 9 / 10);
}

/// The fight's state after every step. With `drawing`, some of the steps are also rendered.
std::vector<std::string> Record(int seed, bool drawing) {
    Playtest game;
    StageFight(game, seed);
    std::vector<std::string> states;
    const auto hasEnded = [&] {
        states.push_back(OneLine(game.State("/fight")));
        if (drawing && states.size() % 400 == 0) game.Screen().Draw();
        return InGameManager::I().isEndBattle;
    };
    game.StepUntil(hasEnded, kLongestFight);
    return states;
}

TEST(ReplayTest, ASeedGivesTheSameStateAtEveryStepWhetherOrNotItIsDrawn) {
    // Seed 12 stages a chapter boss against grown heroes: a fight long enough to be drawn a few times.
    const auto first = Record(12, false);
    const auto second = Record(12, true);
    ASSERT_GT(first.size(), 600u);
    const auto [ours, theirs] = std::ranges::mismatch(first, second);
    EXPECT_TRUE(ours == first.end() && theirs == second.end()) << "they part at step " << ours - first.begin();
}

}  // namespace
}  // namespace vq
