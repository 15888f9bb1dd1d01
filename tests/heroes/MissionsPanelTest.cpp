// Where the missions panel stands when it is open, at every shape of screen.

#include <gmock/gmock.h>

#include "heroes/missions/DailyTaskPanel.h"
#include "heroes/tooltips/ToolTipItem.h"
#include "menus/main/MenuView.h"
#include "platform/render/Canvas.h"
#include "tests/support/KilledAfterTap.h"
#include "tests/support/ScreenShapes.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

class MissionsPanelTest : public testing::TestWithParam<Vec2> {};

// It keeps against the right edge, inside the screen, and clear of the offers in the menu's top left corner.
TEST_P(MissionsPanelTest, StandsInsideTheScreenAndLeavesTheOffersUncovered) {
    Playtest game({.screenSize = GetParam()});
    game.Run(ScenarioPart("quiet-menu"));
    game.Run("tap MenuView.OnDailyMission");
    game.Wait(1);
    const Rect panel = FindActive<DailyTaskPanel>()->object().FindChild("panel")->WorldRect();
    const Rect offers = FindActive<MenuView>()->object().FindChild("Offers")->WorldRect();
    const float edge = Shared<ScreenShape>().CanvasSize().x / 2;
    EXPECT_LE(panel.max.x, edge);
    EXPECT_GE(panel.max.x, edge - 30);
    EXPECT_GT(panel.min.x, offers.max.x);
}

// A chest that is not due names its reward in a bubble that leaves its threshold and the day's medal count in sight.
TEST_P(MissionsPanelTest, AChestsBubbleLeavesItsThresholdAndTheMedalCountUncovered) {
    Playtest game({.screenSize = GetParam()});
    game.Run(ScenarioPart("quiet-menu"));
    game.Run("tap MenuView.OnDailyMission");
    game.Wait(1);
    game.Run("tap DailyTaskPanel.OnGetRewardProgress(0)");
    game.Wait(0.6f);
    const Object& today = *FindActive<DailyTaskPanel>()->object().FindChild("today");
    const Rect bubble = FindActive<ToolTipItem>()->object().FindChild("background")->WorldRect();
    EXPECT_FALSE(bubble.Overlaps(today.FindChild("chest")->FindChild("medals")->WorldRect()));
    EXPECT_FALSE(bubble.Overlaps(today.FindChild("medals")->WorldRect()));
    EXPECT_LE(bubble.max.y, Shared<ScreenShape>().CanvasSize().y / 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MissionsPanelTest, kScreenShapes, ShapeName);

}  // namespace
}  // namespace vq
