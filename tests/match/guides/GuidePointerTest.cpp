#include "match/guides/GuidePointer.h"
#include "platform/scene/Prefab.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

Rect Area(const Object& object) {
    const Vec2 size = object.LocalRect().Size() * object.WorldScale();
    return Rect::Around(object.WorldMatrix() * object.LocalRect().Centre(), {std::abs(size.x), std::abs(size.y)});
}

/// A wide button a little below the middle of the screen, as on the defeat popup, with a guide over it.
class GuideBubble : public EngineTest {
protected:
    GuideBubble() {
        AddContent("Screen.xml", R"(<Object><Canvas/><Object id="button" at="0 -10" size="590 122"/>
                                    <Object id="guide" base="ui/guides/Guide"/></Object>)");
        root = &Instantiate({"Screen"});
        Step();
    }

    /// The bubble's area once it points at the button from `side`.
    Rect PointFrom(GuidePointer::Side side) {
        Object& guide = *root->FindChild("guide");
        guide.SetActive(true);
        guide.FindChild("pointer")->Get<GuidePointer>().Show(Button(), "Guide.UpgradeAfterLoss", side);
        Step();
        return Area(*guide.FindChild("bubble"));
    }

    Object& Button() const { return *root->FindChild("button"); }
    Vec2 FingerTip() const { return root->FindChild("hand")->Position(); }

    Object* root = nullptr;
};

TEST_F(GuideBubble, TakesTheSideOfTheMiddleUnlessTheScreenChoosesTheOther) {
    const Rect button = Area(Button());
    const Rect above = PointFrom(GuidePointer::Side::Auto);
    EXPECT_GT(above.min.y, button.max.y);
    EXPECT_EQ(PointFrom(GuidePointer::Side::Above), above);

    // The hand comes from below on the right: the bubble keeps left of it rather than dropping under it.
    const Rect below = PointFrom(GuidePointer::Side::Below);
    EXPECT_LT(below.max.y, button.min.y);
    EXPECT_GT(below.max.y, button.min.y - 80);
    EXPECT_LT(below.max.x, FingerTip().x);
    EXPECT_GT(below.max.x, button.min.x + 120);
}

}  // namespace
}  // namespace vq
