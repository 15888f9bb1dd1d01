/*
 * Pins down the order in which objects wake, step, load and die. Probes note each callback under
 * their object's name, and a test compares the notes, which TakeNotes hands over and clears. Some
 * tests set a probe's hook, which runs inside the callbacks, to remove objects or throw in the
 * middle of them. Destroy waits for the end of the step, while DestroyNow acts at once.
 */
#include "platform/scene/Prefab.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

namespace vq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lifecycle = EngineTest;

// The text is taken by value because the coroutine outlives the call; a reference to the caller's
// temporary would dangle after the wait.
Sequence NoteAfter(Probe* probe, Wait wait, std::string what) {
    co_await wait;
    probe->Note(what);
}

TEST_F(Lifecycle, AStepRunsInTheDocumentedOrder) {
    Probe& probe = Probe::Create("a");
    // Must never be called: its owner is destroyed earlier in the same step, and the subscription
    // lapses with it.
    engine.onStepEnd.Subscribe(&probe, [] { FAIL() << "the commit comes after the destruction"; });
    probe.object().Destroy();
    // A second request changes nothing: the probe still gets its whole step and a single
    // OnDestroy.
    probe.object().Destroy();
    // These are set up in a different order from that in which they run, so the expected list
    // reflects the step and not the order of the calls.
    probe.StartSequence(NoteAfter(&probe, EndOfFrame(), "EndOfFrame"));
    tween::Scale(probe.object(), 2, 0).OnComplete({&probe, [&] { probe.Note("Tween"); }});
    probe.StartSequence(NoteAfter(&probe, NextFrame(), "Sequence"));
    probe.After(0, [&] { probe.Note("Delayed"); });
    Step();
    EXPECT_THAT(Probe::TakeNotes(),
                ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Delayed", "a.Sequence", "a.Tween",
                            "a.LateUpdate", "a.EndOfFrame", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(Lifecycle, ActivationIsSynchronousHierarchicalAndOnlyOnAChange) {
    Object& parent = Object::Create("parent");
    parent.SetActive(false);
    Probe::Create("child", &parent);
    Probe::Create("never", &parent).object().SetActive(false);
    Step();
    EXPECT_THAT(Probe::TakeNotes(), IsEmpty());

    // The second true is no change and brings no callback. Awake comes only with the first
    // activation, and "never", inactive itself, gets none even when its parent wakes.
    for (const bool active : {true, true, false, true}) parent.SetActive(active);
    parent.DestroyNow();
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable",
                                                "child.OnDisable", "child.OnDestroy"));
}

TEST_F(Lifecycle, AnObjectCanRemoveItselfOrItsParentInsideAnyCallback) {
    const std::function<void(Object&)> removals[] = {
        [](Object& object) { object.DestroyNow(); },
        [](Object& object) { object.Destroy(); },
        [](Object& object) { object.Parent() ? object.Parent()->DestroyNow() : void(); },
    };
    for (const std::string callback : {"OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
        for (const auto& remove : removals) {
            const Ref<Object> parent = Object::Create("parent");
            const Ref<Probe> probe = Probe::Create("a", parent.Get());
            // The hook is in place only after the probe's creation, so the parent is switched off
            // and on below to bring OnDisable and OnEnable through it.
            probe->hook = [&, self = &probe->object()](std::string_view what) {
                if (what == callback) remove(*self);
            };
            parent->SetActive(false);
            // The parent may have gone during OnDisable, so this goes through the free function
            // instead of the reference, which would throw when empty.
            SetActive(parent, true);
            Step();
            // A removal made in OnDestroy has nothing to start it yet, so only then is the probe
            // still alive; the parent's destruction below sets it off.
            EXPECT_EQ(bool(probe), callback == "OnDestroy") << callback;
            if (parent) parent->Destroy();
            Step();
            EXPECT_EQ(std::ranges::count(Probe::TakeNotes(), "a.OnDestroy"), 1) << callback;
            EXPECT_EQ(Shared<World>().ObjectCount(), 0) << callback;
        }
    }
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsOwnCallback) {
    Probe::Create("a").hook = [](std::string_view what) {
        // Using the empty reference throws. The fault is recorded, "b" still gets its Update and
        // "a" its own LateUpdate.
        if (what == "Update") Ref<Object>()->SetActive(true);
    };
    Probe::Create("b");
    Step();
    EXPECT_THAT(Probe::TakeNotes(), testing::IsSupersetOf({"b.Update", "a.LateUpdate"}));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("empty reference to vq::Object")));
}

TEST_F(Lifecycle, ALoadedSceneWakesWholeBeforeTheNoticeAndTheFirstFrameCalls) {
    AddContent("Two.xml",
               R"(<Scene><Object id="a"><Probe one="#b"/></Object><Object id="b"><Probe/></Object></Scene>)");
    Probe& keeper = Probe::Create("keeper");
    keeper.object().KeepAcrossScenes();
    // Disabled, the keeper adds no frame callbacks to the notes, yet its subscription still hears
    // the notice. The notes so far are then dropped, so the list starts with the old scene's end.
    keeper.SetEnabled(false);
    Probe::Create("old");
    Shared<Scenes>().onLoaded.Subscribe(&keeper, [&](int index) { keeper.Note(std::to_string(index)); });
    Probe::TakeNotes();

    Shared<Scenes>().Load("Two", 7);
    Step();
    EXPECT_THAT(Probe::TakeNotes(),
                ElementsAre("old.OnDisable", "old.OnDestroy", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                            "keeper.7", "a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
    EXPECT_EQ(Shared<Scenes>().Progress(), 1);
}

TEST_F(Lifecycle, MirroringMovesChildrenButNotAxesAndReparentingKeepsThePlace) {
    Object& body = Object::Create("body");
    body.at = {100, 0};
    body.scale = {-2, 2};
    Object& hand = Object::Create("hand", &body);
    hand.at = {10, 5};
    // 100 - 2 * 10 = 80 and 2 * 5 = 10, while Right still points to +x. Detached, the hand takes
    // over the body's scale as its own and stays where it was.
    EXPECT_EQ(hand.Position(), (Vec2{80, 10}));
    EXPECT_EQ(hand.Right(), (Vec2{1, 0}));

    hand.SetParent(nullptr);
    EXPECT_EQ(hand.at, (Vec2{80, 10}));
    EXPECT_EQ(hand.scale, (Vec2{-2, 2}));
}

}  // namespace
}  // namespace vq
