#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/GameConfig.h"
#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "platform/core/Build.h"
#include "platform/storage/Preferences.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

constexpr int kSeeds = 10;
constexpr int kFirstLoginGift = 1000;

std::filesystem::path Scenario() {
    return std::filesystem::path(SourceFolder()) / "tests/scenarios/journeys/first-hour.play";
}

/// The lines at which time passes or something is pressed.
std::vector<std::string> Actions() {
    std::vector<std::string> actions;
    std::ifstream file(Scenario());
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && !line.starts_with('#') && !line.starts_with("expect")) actions.push_back(line);
    }
    return actions;
}

/// What the player holds, and what is owed to them: a kill must lose neither.
struct Holdings {
    static Holdings Now() {
        const DataManager& data = DataManager::I();
        // The owed fragments may be any hero's, as a chest deals them, so they are counted against every hero's.
        int fragments = data.OwingOf(CurrencyType::FRAGMENT);
        for (int hero = 0; hero < kHeroCount; ++hero) fragments += data.GetFragment(hero);
        return {data.zeni() + data.OwingOf(CurrencyType::ZENIE), data.diamond() + data.OwingOf(CurrencyType::GEM),
                fragments};
    }

    int coins, gems, fragments;  ///< The fragments of all heroes together.

    bool operator==(const Holdings&) const = default;
};

class FirstHourTest : public testing::TestWithParam<int> {};

TEST_P(FirstHourTest, CanBePlayedWithThisSeed) {
    Playtest game({.seed = static_cast<std::uint64_t>(GetParam() + 2)});
    game.RunFile(Scenario());
}

// The lines are dealt out among the instances, so that they run side by side.
TEST_P(FirstHourTest, AKillLosesNothingPaysNothingTwiceAndLeavesAGameToPlay) {
    const std::vector<std::string> actions = Actions();
    for (int last = GetParam() + 1; last < Count(actions); last += kSeeds) {
        SCOPED_TRACE(fmt::format("killed after action {}: {}", last, actions[last]));
        Playtest game;
        for (int i = 0; i <= last; ++i) game.Run(actions[i]);
        Holdings expected = Holdings::Now();
        const bool hadTutorial = Prefs().GetInt("trove.first", 0) == 1;
        const bool hadLoginGift = DataManager::I().isCollectDailyGift();
        const bool hadChest = CurrentUser::main()._CommonChestSchedule.IsCounDown();

        game.Run("restart killed");
        game.Run("tap BootGameManager.btnPlay");
        game.Wait(6);
        if (!hadTutorial) {
            EXPECT_EQ(expected, Holdings{}) << "the tutorial will be played again, so it must not have paid";
        } else if (!hadLoginGift && DataManager::I().isCollectDailyGift()) {
            expected.coins += kFirstLoginGift;
        }
        EXPECT_EQ(Holdings::Now(), expected);
        EXPECT_EQ(CurrentUser::main()._CommonChestSchedule.IsCounDown(), hadChest);

        game.Run("escape");
        game.Run("monkey 20");
        game.Run("escape");
    }
}

INSTANTIATE_TEST_SUITE_P(Journeys, FirstHourTest, testing::Range(0, kSeeds));

}  // namespace
}  // namespace vq
