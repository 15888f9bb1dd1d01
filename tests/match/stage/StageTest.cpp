/*
 * Tests the scenery of a fight against a moving camera: layers that follow it, bands that scroll
 * with time, and stages that must fill whatever it shows. The fixture holds one camera, which Look
 * moves before stepping the engine, so that the layers have followed by the time they are read.
 */
#include "match/stage/MapInfo.h"
#include "match/stage/StageBand.h"
#include "platform/render/Camera.h"
#include "platform/scene/Prefab.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

class StageTest : public EngineTest {
protected:
    void Look(Vec2 centre, float halfHeight) {
        camera.object().at = centre;
        camera.halfHeight = halfHeight;
        Step();
    }

    Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(StageTest, DistantLayersFollowTheCameraAndKeepTheirHorizonUntilItClimbs) {
    AddContent("Layer.xml", R"(<Object at="0 20" scale="2"><FollowCamera ratio="0.5" rise="0.25"/></Object>)");
    const Object& layer = Instantiate({"Layer"});
    // In the first two views the lower edge is the same, 43 - 80 = 123 - 160 = -37, so the layer
    // stays at height 20 while x moves by half the camera's. Twice the view height makes its scale
    // 3 instead of 4, again half the change. In the third view the lower edge is at 180, and the
    // layer rises to 70.
    const struct {
        Vec2 centre;
        float halfHeight;
        Vec2 at;
        float scale;
    } cases[] = {{{100, 43}, 80, {50, 20}, 2}, {{-60, 123}, 160, {-30, 20}, 3}, {{0, 260}, 80, {0, 70}, 2}};
    for (const auto& view : cases) {
        Look(view.centre, view.halfHeight);
        EXPECT_EQ(layer.at, view.at);
        EXPECT_FLOAT_EQ(layer.scale.x, view.scale);
    }
}

TEST_F(StageTest, BandsScrollWithGameTimeAndWrap) {
    AddContent("Bands.xml", R"(<Object>
        <Object><StageBand/><ScrollTexture/></Object>
        <Object><StageBand/><Parallax speed="0.1"/></Object>
    </Object>)");
    const auto bands = Instantiate({"Bands"}).FindAllInChildren<StageBand>();
    Run(2.5f);
    // With game time stopped, sixty more steps must add nothing. The offset stays at what 2.5 s
    // gave, which for the speed of 0.1 is 0.25.
    Time().scale = 0;
    Step(60);
    for (const StageBand* band : bands) EXPECT_NEAR(band->offset, 0.25f, 0.02f);
}

TEST_F(StageTest, EveryStageHasSkyBehindEveryViewAndRoomForBothFighters) {
    for (const std::string name :
         {"Terrace", "Grove", "Harbour", "Dunes", "Glacier", "Foundry", "Marsh", "Caldera", "Peak", "Court", "Gate"}) {
        SCOPED_TRACE(name);
        Object& stage = Instantiate({"Map/" + name});
        const MapInfo& map = MapInfo::Current();
        EXPECT_LT(map.left, map.p1SpawmPoint->Position().x);
        EXPECT_LT(map.p1SpawmPoint->Position().x, map.p2SpawmPoint->Position().x);
        EXPECT_LT(map.p2SpawmPoint->Position().x, map.right);

        const Rect sky = stage.FindChild("Sky")->Get<StageBand>().Bounds();
        const float floorEdge = stage.FindChild("Floor")->Position().y;
        for (const float halfHeight : {60.0f, 80.0f, 160.0f}) {
            // The lowest view has its lower edge at -40, and the highest has its upper edge 20
            // above the stage's sky limit.
            for (const float y : {halfHeight - 40, 200.0f, map.sky + 20 - halfHeight}) {
                // Centred on the right limit, the view reaches furthest past the stage. Its half
                // width is taken for a 21:9 screen, so at a half height of 60 it is 140.
                Look({map.right, y}, halfHeight);
                // Read again after every Look, because the sky may have moved or grown with the
                // camera.
                const Affine place = stage.FindChild("Sky")->WorldMatrix();
                EXPECT_LE((place * sky.min).x, map.right - halfHeight * 21 / 9);
                EXPECT_GE((place * sky.max).x, map.right + halfHeight * 21 / 9);
                EXPECT_GE((place * sky.max).y, y + halfHeight);
                // The sky may end at the floor's edge when the view goes lower than that.
                EXPECT_LE((place * sky.min).y, std::max(y - halfHeight, floorEdge));
            }
        }
        // Removes the stage at once, so that two never stand together when the next one is loaded
        // and looked up.
        stage.DestroyNow();
    }
}

}  // namespace
}  // namespace vq
