/*
 * Casts rays and overlap shapes against one small set of colliders and compares the names of those
 * hit, in order. The mask admits layer A only, so the box on layer B must never show up, nor the
 * one on an inactive object.
 */
#include "platform/physics/Physics.h"

#include "platform/scene/Prefab.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

using testing::ElementsAre;

std::vector<std::string> Names(const physics::Contacts& contacts) {
    std::vector<std::string> names;
    for (const physics::Contact& contact : contacts) names.push_back(contact.collider->object().name);
    return names;
}

class Physics : public EngineTest {
protected:
    Physics() {
        // The mirrored scale turns the offset of "near" to the left: its centre lies at 40 - 10 =
        // 30 and it spans 20 to 40 in x.
        AddContent("Shapes.xml", R"(<Object>
            <Object id="far" at="100 0"><CircleCollider layer="A" radius="10"/></Object>
            <Object id="near" at="40 0" scale="-1 1"><BoxCollider layer="A" size="20 20" offset="10 0"/></Object>
            <Object id="otherLayer" at="30 0"><BoxCollider layer="B" size="20 20"/></Object>
            <Object id="hidden" at="30 0" active="false"><BoxCollider layer="A" size="20 20"/></Object></Object>)");
        root = &Instantiate({"Shapes"});
    }

    Object* root;
    LayerMask mask = LayerMask::FromText("A");
};

TEST_F(Physics, RaysHitNearestFirstAndFromInside) {
    const auto hits = physics::Raycast({}, {1, 0}, 200, mask);
    ASSERT_THAT(Names(hits), ElementsAre("near", "far"));
    EXPECT_NEAR(hits[0].point.x, 20, 0.01f);
    // A ray that starts inside a collider hits it at distance 0. The next one leaves out "near" by
    // its last argument and so meets only "far".
    EXPECT_EQ(physics::Raycast({30, 0}, {0, 1}, 1, mask).at(0).distance, 0);
    EXPECT_THAT(Names(physics::Raycast({30, 0}, {1, 0}, 200, mask, root->FindChild("near"))), ElementsAre("far"));
}

TEST_F(Physics, OverlapsSeeThisStepsMovesAndAcceptBoxesOfNoWidth) {
    // This box is a vertical line at x 25 from y 0 to 100, which meets "near". Turned by 90
    // degrees it lies level at y 50 and misses.
    EXPECT_THAT(Names(physics::OverlapBox({25, 50}, {0, 100}, 0, mask)), ElementsAre("near"));
    EXPECT_THAT(Names(physics::OverlapBox({25, 50}, {0, 100}, 90, mask)), ElementsAre());
    // No step runs between the move and the query. The circle reaches up to y 291 and "far" now
    // begins at 290.
    root->FindChild("far")->at = {0, 300};
    EXPECT_THAT(Names(physics::OverlapCircle({0, 285}, 6, mask)), ElementsAre("far"));
}

}  // namespace
}  // namespace vq
