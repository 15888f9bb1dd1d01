// What is only looked at draws from the visual source. However much was animated, the rule source stands where it
// stood, so what the next paying step draws is what it would have drawn without the animation.

#include <gmock/gmock.h>

#include <functional>

#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "shop/wheel/PrizeWheel.h"
#include "tests/support/KilledAfterTap.h"
#include "tools/playtest/PlayJson.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

struct Animation {
    std::string name;
    std::vector<std::string> setUp;
    /// Plays it to its end. It draws nothing for the rules, so the rule source must be left as it was.
    std::function<void(Playtest&)> play;

    friend void PrintTo(const Animation& animation, std::ostream* out) { *out << animation.name; }
};

void RunAll(Playtest& game, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) game.Run(line);
}

const Animation kAnimations[] = {
    // The video's gems are earned without a draw; their dialog sends their icons off as it opens.
    {"FlyingIcons",
     {ScenarioPart("shop")},
     [](Playtest& game) {
         RunAll(game, {"tap TabGems.btnFreeGemVideo", R"(until /dialogs has "BuyZeniDialog")",
                       "until /save/diamond == 50", "wait 1"});
     }},
    // Where the wheel comes to rest within its prize, how often it turns and how it slows are only looks.
    {"TurningWheel",
     {ScenarioPart("wheel")},
     [](Playtest& game) {
         PrizeWheel& wheel = *FindActive<PrizeWheel>();
         wheel.Spin(3, Owed(), {});
         game.Wait(8);
     }},
    // The start-up schedules a fortnight of reminders a few seconds in, each with a text picked for variety.
    {"ReminderTexts",
     {"start"},
     [](Playtest& game) {
         game.Run("until /notifications != [] within 5");
         EXPECT_EQ(game.State("/notifications").size(), 14u);
     }},
};

class VisualDrawsTest : public testing::TestWithParam<Animation> {};

TEST_P(VisualDrawsTest, LeaveTheRuleSourceWhereItWas) {
    Playtest game;
    RunAll(game, GetParam().setUp);
    RandomSource untouched = Random();
    GetParam().play(game);
    for (int draw = 0; draw < 4; ++draw) EXPECT_EQ(Random().Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

INSTANTIATE_TEST_SUITE_P(Looks, VisualDrawsTest, testing::ValuesIn(kAnimations),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vq
