/*
 * Checks how the camera rig frames the two fighters: its zoom by their distance, its stop near the
 * edge of the stage, and the slowed time of a focus.
 */
#include "platform/render/Camera.h"
#include "skills/camera/CameraFxHandle.h"
#include "tests/skills/SkillTest.h"

namespace vq {
namespace {

class CameraTest : public SkillTest {
protected:
    float SizeAt(float distance) {
        Reset(distance);
        game.Wait(2);
        return Camera::Main()->halfHeight;
    }

    static CameraFxHandle& Rig() { return CameraFxHandle::I(); }
};

TEST_F(CameraTest, ZoomsOutBetweenTwoDistancesAndKeepsBothInView) {
    const float closest = SizeAt(40);
    const float widest = SizeAt(440);
    EXPECT_GT(widest, closest);
    EXPECT_LT(Rig().left, Player().Position().x);
    EXPECT_GT(Rig().right, Enemy().Position().x);
    // At 180 apart the view is still at its closest, and at 290 it is halfway to its widest.
    EXPECT_NEAR(SizeAt(290), (closest + widest) / 2, 0.1f);
    EXPECT_NEAR(SizeAt(180), closest, 0.1f);
    EXPECT_NEAR(Camera::Main()->WorldToCanvas({}).y, -360 + 165, 3) << "the feet stand clear of the controls";
}

TEST_F(CameraTest, StopsJustPastTheStagesEdge) {
    Player().object().at.x = 380;
    Enemy().object().at.x = 430;
    game.Wait(3);
    // The enemy stands at 430, and even after 3 seconds the view ends at 470.
    EXPECT_NEAR(Rig().right, 470, 0.1f);
}

TEST_F(CameraTest, AFocusSlowsTheGameButNeverThawsIt) {
    Rig().ShowP1(0, true);
    EXPECT_EQ(Time().scale, 0.75f);
    // The game is now frozen. Neither a new focus nor its reset may put another scale in place of
    // the 0.
    Time().scale = 0;
    Rig().ShowP2(0, true);
    Rig().ResetShow();
    EXPECT_EQ(Time().scale, 0);
}

}  // namespace
}  // namespace vq
