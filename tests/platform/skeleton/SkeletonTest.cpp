/*
 * Plays short animations on a one-bone rig and checks the order of events, the pose after a given
 * number of steps, and the errors for bad data. Listeners write every start, event and end into
 * one list, which the tests read and empty as they go. The bone's x position shows which animation
 * is in effect and how far it has run. Steps last a sixtieth of a second, so 0.1 seconds is six
 * steps.
 */
#include "platform/skeleton/Skeleton.h"

#include "platform/resources/Content.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A rig of one bone, whose x tells which pose it is in.
class SkeletonTest : public EngineTest {
protected:
    // Each pose has its own x: the setup pose is at -1, slide moves evenly from 0 to 20 in 0.2
    // seconds, and far stays at 100 for half a second. The giant skin doubles these positions.
    SkeletonTest() {
        AddContent("rigs/peg/rig.json",
                   R"({"art": "peg", "variants": [], "bones": [{"name": "root"}], "slots": [], "portraits": {}})");
        AddContent("rigs/peg/skins/all.json", R"({"plain": {}, "giant": {"extends": "plain", "size": 2}})");
        AddContent("rigs/peg/animations/all.json", R"({"poses": {"setup": {"at": [-1, 0]}}, "animations": {
            "slide": {"keys": [{"t": 0, "at": [0, 0], "event": "first"}, {"t": 0.1, "ease": "linear", "at": [10, 0], "event": "middle"},
                               {"t": 0.2, "ease": "linear", "at": [20, 0], "event": "last"}]},
            "far": {"keys": [{"t": 0, "at": [100, 0]}, {"t": 0.5}]}}})");
    }

    // Creates the skeleton on first use and returns the same one afterwards. The object stays
    // inactive while fields are set and listeners subscribed, so that nothing can start before
    // they are in place. Tests that use peg directly must have called this first.
    Skeleton& Peg() {
        if (peg) return *peg;
        Object& object = Object::Create("Peg");
        object.SetActive(false);
        peg = &object.Add<Skeleton>();
        peg->rig = "peg";
        peg->skin = "plain";
        peg->onStart.Subscribe(peg, [this](const Animation& played) { heard.push_back("start " + played.name); });
        peg->onEvent.Subscribe(peg, [this](const Animation&, const std::string& name) { heard.push_back(name); });
        peg->onComplete.Subscribe(peg, [this](const Animation& played) { heard.push_back("end " + played.name); });
        object.SetActive(true);
        return *peg;
    }

    float X() { return Peg().BonePosition("root").x; }
    // Hands over the list and leaves it empty, so each check sees just what happened since the
    // previous one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    Skeleton* peg = nullptr;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AOneShotFiresEachEventOnItsStepAndHoldsItsLastPose) {
    // The start is reported at once, but the event at time 0 waits for the first step. Step 6
    // reaches 0.1 seconds and step 12 reaches 0.2, where the last event comes before the end.
    Peg().SetAnimation(0, "slide", false);
    EXPECT_THAT(Heard(), ElementsAre("start slide"));
    Step(5);
    EXPECT_THAT(Heard(), ElementsAre("first"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("middle"));
    Step(6);
    EXPECT_THAT(Heard(), ElementsAre("last", "end slide"));
    Run(1);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Peg().CurrentAnimation(), "slide");
    EXPECT_FLOAT_EQ(X(), 20);
}

TEST_F(SkeletonTest, AStepLongerThanALoopSkipsNothing) {
    // One step now covers 27 / 60 = 0.45 seconds: two full rounds of 0.2 and 0.05 of a third. That
    // fires the third round's first event and leaves x at 5.
    Peg().timeScale = 27;
    Peg().SetAnimation(0, "slide", true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("start slide", "first", "middle", "last", "end slide", "first", "middle", "last",
                                     "end slide", "first"));
    EXPECT_NEAR(X(), 5, 0.01);
}

TEST_F(SkeletonTest, AnAnimationReplacedOrClearedByAListenerFiresNothingMore) {
    // A step of 20 / 60 seconds is longer than the whole slide, so the middle and last events
    // would fall due in the same step as the first. The listener's change must hold them back.
    Peg().timeScale = 20;
    Peg().onEvent.SubscribeOnce(peg,
                                [this](const Animation&, const std::string&) { peg->SetAnimation(0, "far", false); });
    Peg().SetAnimation(0, "slide", true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("start slide", "first", "start far"));

    Peg().onEvent.SubscribeOnce(peg, [this](const Animation&, const std::string&) { peg->ClearTracks(); });
    Peg().SetAnimation(0, "slide", true);
    Step(3);
    EXPECT_THAT(Heard(), ElementsAre("start slide", "first"));
    EXPECT_EQ(Peg().CurrentAnimation(), "");
}

TEST_F(SkeletonTest, AQueuedAnimationFollowsOneRoundUnlessAnotherIsSet) {
    Peg().AddAnimation(0, "slide", true);
    // The looping slide gives way after a single round, which ends on step 12.
    Peg().AddAnimation(0, "far", false);
    Step(12);
    EXPECT_THAT(Heard(), ElementsAre("start slide", "first", "middle", "last", "end slide", "start far"));

    Peg().AddAnimation(0, "slide", false);
    // Setting an animation drops what was queued, so slide is not heard after far ends.
    Peg().SetAnimation(0, "far", false);
    Run(1);
    EXPECT_THAT(Heard(), ElementsAre("start far", "end far"));

    // With far already finished, there is nothing to wait for and the added animation begins right
    // away.
    Peg().AddAnimation(0, "slide", false);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("start slide", "first"));
}

TEST_F(SkeletonTest, ChangesBlendButClearingAndResettingDoNot) {
    Peg().SetAnimation(0, "slide", false);
    Run(1);
    Peg().SetAnimation(0, "far", false);
    Step();
    // One step into the change, x lies between slide's last position of 20 and far's 100. Six
    // steps in, the blend is over.
    EXPECT_THAT(X(), testing::AllOf(testing::Gt(20), testing::Lt(90)));
    Step(5);
    EXPECT_FLOAT_EQ(X(), 100);

    // Clearing leaves the figure in the pose it had. The next animation then has nothing to blend
    // from, so x jumps straight to 0.
    Peg().ClearTracks();
    EXPECT_FLOAT_EQ(X(), 100);
    Peg().SetAnimation(0, "slide", false);
    EXPECT_FLOAT_EQ(X(), 0);

    Peg().ClearTracks();
    Peg().SetToSetupPose();
    EXPECT_FLOAT_EQ(X(), -1);
}

TEST_F(SkeletonTest, InitializeRestartsFromTheFieldsAndKeepsTheListeners) {
    Peg().SetAnimation(0, "slide", true);
    Peg().skin = "giant";
    Peg().animation = "far";
    // Drops the running slide without reporting its end and starts the animation named in the
    // field. Hearing "start far" once shows that the listener was neither lost nor added twice.
    // The new skin counts too: 100 * 2 = 200.
    Peg().Initialize();
    EXPECT_THAT(Heard(), ElementsAre("start slide", "start far"));
    EXPECT_FLOAT_EQ(X(), 200);
}

TEST_F(SkeletonTest, OnlyARealTimeSkeletonMovesWhileTheGameIsPaused) {
    Time().scale = 0;
    Peg().SetAnimation(0, "slide", false);
    Step(6);
    EXPECT_FLOAT_EQ(X(), 0);
    Peg().realTime = true;
    Step(6);
    EXPECT_NEAR(X(), 10, 0.01);
}

TEST_F(SkeletonTest, UnknownNamesAreFaultsThatChangeNothing) {
    Peg().SetAnimation(0, "far", false);
    Peg().SetAnimation(0, "waltz", false);
    Peg().SetSkin("velvet");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("waltz"), HasSubstr("velvet")));
    // The refused calls leave far in place, so x is still 100.
    EXPECT_FLOAT_EQ(X(), 100);
}

TEST_F(SkeletonTest, MistakesInARigNameTheirFileAndLine) {
    // The third case clashes with the setup pose in all.json, which shows that the files of the
    // animations folder share one set of names. In the last case a single key at time 0 leaves the
    // animation without any duration.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"poses": {"a": {"elbow": 3}}})", "bad.json:1: elbow: there is no bone \"elbow\""},
        {R"({"poses": {"a": {"extends": "a"}}})", "cannot extend a"},
        {R"({"poses": {"setup": {}}})", "setup: is defined twice"},
        {R"({"animations": {"b": {"keys": [{"t": 1, "pose": "c"}]}}})", "there is no pose \"c\""},
        {R"({"animations": {"b": {"keys": [{"t": 1}, {"t": 0.5}]}}})", "out of order"},
        {R"({"animations": {"b": {"keys": [{"t": 0}]}}})", "needs a length"},
    };
    for (const auto& [text, message] : cases) {
        // Each round replaces the previous bad file, so only one mistake is present at a time.
        AddContent("rigs/peg/animations/bad.json", text);
        EXPECT_THAT([] { LoadRig("peg"); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace vq
