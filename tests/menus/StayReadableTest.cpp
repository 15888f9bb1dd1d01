#include "menus/widgets/StayReadable.h"

#include <cmath>

#include "platform/scene/Prefab.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

class StayReadableTest : public EngineTest {};

// The labels of an eight-spoked disc, as the wheel has them, stay within a quarter turn of upright wherever the disc
// stops, and turn half round only past that.
TEST_F(StayReadableTest, LabelsOnATurningDiscNeverReadUpsideDown) {
    AddContent("Disc.xml", R"(<Object><Canvas/><Object id="disc">
        <Object each="0, -45, -90, -135, -180, -225, -270, -315" angle="$item">
          <Object id="label" at="0 124"><StayReadable/></Object>
        </Object></Object></Object>)");
    Object& root = Instantiate({"Disc"});
    Object& disc = *Ref<Object>(root.FindChild("disc"));
    for (const float stop : {0.0f, 30.0f, 100.0f, -170.0f, 725.0f}) {
        disc.angle = stop;
        Step();
        int turned = 0;
        for (Object* spoke : disc.Children()) {
            const Object& label = *spoke->Children().front();
            EXPECT_LE(std::abs(std::remainder(label.WorldAngle(), 360.0f)), 90.0f) << stop << " " << spoke->angle;
            turned += label.angle == 180 ? 1 : 0;
        }
        // Of eight spokes, those in the lower half: three, four or five, never none or all.
        EXPECT_GE(turned, 3) << stop;
        EXPECT_LE(turned, 5) << stop;
    }
}

}  // namespace
}  // namespace vq
