#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

/// The same ten levels again and again, since the first sight of anything fills a cache.
void FightTenLevels(Playtest& game) {
    for (int chapter = 1; chapter <= 10; ++chapter) {
        game.Run(fmt::format("battle {} 3", chapter));
        game.Run("until /fight/running == true");
        game.Wait(4);
    }
    game.Run("scene scenes/Empty");
    game.Wait(1);
}

TEST(MemoryTest, AHundredFightsLeaveNothingBehind) {
    constexpr long kSlackBytes = 1 << 20;
    Playtest game;
    game.Run("pref tavrilevel 49");
    game.Run("autoplay on");
    for (int round = 0; round < 3; ++round) FightTenLevels(game);
    const auto before = game.State("/memory");
    for (int round = 0; round < 10; ++round) FightTenLevels(game);
    const auto after = game.State("/memory");
    RecordProperty("growth", after["heap"].get<long>() - before["heap"].get<long>());
    EXPECT_EQ(after["objects"], before["objects"]);
    EXPECT_LT(after["heap"].get<long>(), before["heap"].get<long>() + kSlackBytes);
}

}  // namespace
}  // namespace vq
