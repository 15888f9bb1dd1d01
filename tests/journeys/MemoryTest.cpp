#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Build.h"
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

/// The soak's rich player, without its soak.
void StartRich(Playtest& game) {
    std::ifstream file(std::filesystem::path(SourceFolder()) / "tests/scenarios/soak/rich.play");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with("soak")) game.Run(line);
    }
}

/// The heap rather than the resident size, which a checked build's allocator swells with what it holds back.
TEST(MemoryTest, HoursOfRandomPlayHoldTheHeap) {
    constexpr long kSlackBytes = 4 << 20;
    constexpr int kWarmMinutes = 40, kMinutes = 100;
    Playtest game;
    StartRich(game);
    game.Run(fmt::format("monkey {}", kWarmMinutes * 60));
    const long before = game.State("/memory/heap");
    for (int minute = 0; minute < kMinutes; minute += 10) game.Run("monkey 600");
    const long growth = game.State("/memory/heap").get<long>() - before;
    RecordProperty("growth", growth);
    EXPECT_LT(growth, kSlackBytes);
}

}  // namespace
}  // namespace vq
