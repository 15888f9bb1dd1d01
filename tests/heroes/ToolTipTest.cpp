#include "heroes/tooltips/ToolTip.h"
#include "platform/scene/Prefab.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

/// A tooltip for a point near the left edge of a panel narrower than the tooltip.
class ToolTipPlace : public EngineTest {
protected:
    ToolTipPlace() {
        AddContent("Screen.xml", R"(<Object><Canvas/><Object id="tip" base="ui/Popup/ToolTip"/></Object>)");
        root = &Instantiate({"Screen"});
        Step();
    }

    /// The painted bubble and the tail, once shown for `point`.
    std::pair<Rect, Rect> Show(Vec2 point, std::optional<Rect> within) {
        root->FindChild("tip")->Get<ToolTip>().Show(point, "Title", "Info", {}, 0, within);
        Run(0.5f);
        return {root->FindChild("background")->Children().front()->WorldRect(), root->FindChild("tail")->WorldRect()};
    }

    Object* root = nullptr;
};

TEST_F(ToolTipPlace, StaysInsideItsPanelAndPointsAtItsPoint) {
    const Vec2 point{220, -40};
    const auto [free, freeTail] = Show(point, {});
    EXPECT_LT(free.min.x, 150) << "alone, it reaches past the panel";

    const Rect panel{{150, -300}, {470, 300}};
    const auto [inside, tail] = Show(point, panel);
    EXPECT_GE(inside.min.x, panel.min.x);
    EXPECT_LE(inside.max.x, panel.max.x);
    EXPECT_LT(inside.Size().x, free.Size().x);
    EXPECT_NEAR(tail.Centre().x, point.x, 1);
    EXPECT_GT(inside.min.y, point.y);

    // A later tooltip without a panel is full size again.
    EXPECT_EQ(Show(point, {}).first, free);
}

}  // namespace
}  // namespace vq
