// Where the fight's status panels stand, at every shape of screen.

#include <gmock/gmock.h>

#include "match/hud/Hub.h"
#include "match/hud/InGameGUI.h"
#include "platform/render/Canvas.h"
#include "tests/support/ScreenShapes.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

class HubShapeTest : public testing::TestWithParam<Vec2> {};

// A face breaks out of its card, but its picture, which a boss's ears fill to the top, stays below the screen's edge.
TEST_P(HubShapeTest, TheFacesStayBelowTheTopEdge) {
    Playtest game({.screenSize = GetParam()});
    for (const char* battle : {"battle 1 3", "battle 4 15", "battle 3v3 1"}) {
        game.Run("pref trove.first 1");
        game.Run(battle);
        game.Run("until /fight/running == true");
        const float top = Shared<ScreenShape>().CanvasSize().y / 2;
        for (const Hub* hub : {InGameGUI::I().p1Hub.Get(), InGameGUI::I().p2Hub.Get()}) {
            EXPECT_LE(hub->object().FindChild("face")->WorldRect().max.y, top) << battle;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HubShapeTest, kScreenShapes, ShapeName);

}  // namespace
}  // namespace vq
