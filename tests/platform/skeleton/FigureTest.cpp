/*
 * Checks the geometry of drawn figures: feet against the floor, the lag of hair behind the body,
 * and pictures made for skins. Poses are sampled or built by hand, turned into a Figure and
 * measured, with no skeleton component involved.
 */
#include "platform/render/Pictures.h"
#include "platform/resources/Content.h"
#include "platform/skeleton/FollowThrough.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

using FigureTest = EngineTest;

// Carries the leg's heel and toe through the frame of the foot's slot and returns the lower of the
// two. The rig must have a slot for the foot's bone, because the search result is dereferenced
// unchecked.
float SoleHeight(const Rig& rig, const Figure& figure, const Rig::Leg& leg) {
    const Affine foot = figure.PieceFrame(*std::ranges::find(rig.slots, leg.foot, &Rig::Slot::bone));
    return std::min((foot * leg.heel).y, (foot * leg.toe).y);
}

TEST_F(FigureTest, PlantedFeetStayOnTheFloorInEveryAnimationForEveryBuild) {
    const Rig& rig = LoadRig();
    // One small, slim build and one large, bulky build stand for the two ends of the range.
    for (const Skin& build : {Skin{.size = 0.8f, .bulk = 0.8f}, Skin{.size = 1.3f, .bulk = 1.5f}}) {
        for (const auto& [name, animation] : rig.animations) {
            // The times that the game's steps reach, adding up as they do.
            // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
            for (float time = 0; time < std::min(animation.Duration(), 1.5f); time += kStepSeconds) {
                const Pose pose = animation.Sample(time);
                const Figure figure(rig, build, pose);
                for (int i = 0; i < Count(rig.legs); ++i) {
                    const float height = SoleHeight(rig, figure, rig.legs[i]);
                    ASSERT_GT(height, -2) << name << " at " << time;
                    // A foot whose pose height is above 0 is in the air and may be at any height.
                    // Otherwise it counts as planted, and its sole has to lie between -2 and 2.
                    ASSERT_TRUE(pose.feet[i].y > 0 || height < 2) << name << " at " << time << ": " << height;
                }
            }
        }
    }
}

TEST_F(FigureTest, HairLiftsWhenTheBodyLungesAndThenSettles) {
    const Rig& rig = LoadRig();
    const Skin skin;
    // FollowThrough carries its state from call to call, so each measurement starts with a new one
    // and replays every step from 0. The body reaches the full lunge after six steps; with a lunge
    // of 50 it stands at 25 on step 3.
    const auto swingAfter = [&](float lunge, int steps) {
        FollowThrough followThrough;
        float swing = 0;
        for (int step = 0; step <= steps; ++step) {
            Pose pose = rig.SetupPose();
            pose.at.x = lunge * Clamp01(static_cast<float>(step) / 6);
            swing = followThrough.Follow(rig, pose, Figure(rig, skin, pose), step * kStepSeconds)[rig.FindBone("tail")];
        }
        return swing;
    };
    // Comparing with a body that stands still removes whatever swing the tail has at rest. The
    // lunge must turn it by more than 10 at first, and after 60 steps the difference must be
    // almost gone.
    EXPECT_LT(swingAfter(50, 6), swingAfter(0, 6) - 10);
    EXPECT_NEAR(swingAfter(50, 60), swingAfter(0, 60), 0.5);
}

TEST_F(FigureTest, PortraitsArePicturesForKnownSkinsOnly) {
    Pictures& pictures = Shared<Pictures>();
    for (const std::string kind : {"portrait/", "face/", "figure/"}) {
        EXPECT_NE(pictures.Load(kind + "tavri_0")->SvgAt(64, 64, 0, 64),
                  pictures.Load(kind + "gorvamun")->SvgAt(64, 64, 0, 64));
        EXPECT_THROW(pictures.Load(kind + "nobody"), ContentError);
    }
}

}  // namespace
}  // namespace vq
