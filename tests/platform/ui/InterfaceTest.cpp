/*
 * Drives the interface with simulated touches and keys and checks what reacts, and checks where
 * layouts and clips put things. Show builds a screen from XML under a root with a Canvas and a
 * quiet Probe, and the tests act on it through Named, Tap, Drag or the shared Input. Buttons and
 * clips call Say, whose words are collected and read with Probe::TakeNotes, so the order of the
 * notes is the order of events. Input takes effect in the Step or Run that follows it.
 */
#include "platform/input/BackKey.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

namespace vq {
namespace {

using testing::ElementsAre;

class Interface : public EngineTest {
protected:
    void Show(std::string_view xml) {
        AddContent("Screen.xml", fmt::format(R"(<Object><Canvas/><Probe quiet="true"/>{}</Object>)", xml));
        root = &Instantiate({"Screen"});
        // One frame passes before the test touches anything, so that the new screen has been
        // through an update.
        Step();
    }

    Object& Named(std::string_view name) const { return *Ref<Object>(root->FindChild(name)); }

    void Tap(Vec2 point) { Drag(point, point); }

    // Press, move and release all happen before a single frame, so a tap is also a test that a
    // touch shorter than a frame is not lost.
    void Drag(Vec2 from, Vec2 to) {
        input.Press(0, from);
        input.Move(0, to);
        input.Release(0, to);
        Step();
    }

    Input& input = Shared<Input>();
    Object* root = nullptr;
};

TEST_F(Interface, TheTopmostLayerAndSiblingTakesATouch) {
    Show(R"x(<Object id="veil" size="100 100"><Canvas layer="Veils"/><Button onClick="Say(veil)"/></Object>
            <Object anchor="fill"><Button onClick="Say(below)"/></Object>
            <Object id="above" anchor="fill"><CanvasGroup/><Button onClick="Say(above)"/></Object>)x");
    // The veil comes first among its siblings but still wins, because its canvas is on a higher
    // layer.
    Tap({});
    // Scaled to nothing, the veil no longer takes touches, and the last sibling is next in line.
    Named("veil").scale = {};
    Tap({});
    // A disabled button says nothing but still keeps the touch from what lies below, so four taps
    // leave three notes.
    Named("above").Get<Button>().interactable = false;
    Tap({});
    Named("above").SetActive(false);
    Tap({600, 340});
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("veil", "above", "below"));
}

TEST_F(Interface, ADragScrollsInsteadOfClickingAndAMaskHidesWhatIsOutside) {
    Show(
        R"x(<Object id="list" size="200 100"><RectMask/><SnapList content="#items"/><Object id="items"><Layout fit="true"/>
            <Object repeat="5" size="100 100"><Button onClick="Say($i)"/></Object></Object></Object>)x");
    auto& list = Named("list").Get<SnapList>();
    int changes = 0;
    list.onSelectionChanged.Subscribe(root, [&] { ++changes; });
    list.ScrollTo(0, false);
    // The drag starts on a button, which must not click. It moves the list by 190, and the list
    // then settles on item 2.
    Drag({0, 0}, {-190, 0});
    Run(1);
    // The list is 200 wide and ends 100 from its centre, so this tap falls outside the mask and no
    // button may answer.
    Tap({200, 0});
    Tap({0, 0});
    EXPECT_EQ(list.Selected(), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("2"));
}

TEST_F(Interface, TabsReportChangesFromCodeTooAndKeepOneOn) {
    Show(
        R"x(<ToggleGroup/><Object each="a b" id="$item" size="90 90" step="100 0"><Toggle onClick="Say($item)" onValueChanged="Say"/></Object>)x");
    // Setting b from code notes "true" and "b", just as a tap would. The first tap on a then turns
    // b off before a comes on: "false", "true", "a". The second tap finds a already on and adds
    // nothing, since the group keeps one on.
    Named("b").Get<Toggle>().SetOn(true);
    Tap({});
    Tap({});
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("true", "b", "false", "true", "a"));
}

TEST_F(Interface, ControlsTakeSeveralFingersAndKeysAndNeverMissAShortPress) {
    Show(R"(<Object at="-400 0" size="200 200"><TouchPad leftKeys="A"/></Object>
            <Object at="400 0" size="100 100"><TouchButton control="ATK" keys="J"/></Object>
            <Object id="cover" anchor="fill" active="false"><Blocker/></Object>)");
    // Finger 1 stays down on the pad while finger 0 taps the button. It lies 60 right of and 55
    // above the pad's centre, which counts as a full {1, 1}.
    input.Press(1, {-340, 55}, true);
    Tap({400, 0});
    EXPECT_TRUE(controls::Pressed("ATK"));
    EXPECT_EQ(TouchPad::Active()->Direction(), (Vec2{1, 1}));
    input.CancelAll();
    Step();
    EXPECT_FALSE(controls::Held("ATK"));

    // Keys go down and up again within one frame and must still count, except while a Blocker
    // covers the controls: then the press is dropped and the axis stays at 0.
    for (const bool covered : {true, false}) {
        Named("cover").SetActive(covered);
        for (const char* key : {"J", "A"}) {
            input.SetKey(key, true);
            input.SetKey(key, false);
        }
        Step();
        EXPECT_EQ(controls::Pressed("ATK"), !covered);
        EXPECT_EQ(controls::Axis("Horizontal"), covered ? 0 : -1);
    }
}

TEST_F(Interface, OnlyTheTopmostListenerGetsTheBackKey) {
    Show(
        R"(<Object id="dialog"><Canvas layer="Dialogs"/><Probe quiet="true"/></Object><Object id="screen"><Probe quiet="true"/></Object>)");
    // The dialog is both the first sibling and the first to listen, so only its layer can put it
    // on top.
    for (const char* name : {"dialog", "screen"}) {
        Object& object = Named(name);
        Shared<BackKey>().Listen(object.Get<Probe>(), {&object, [&object] { object.SetActive(false); }});
    }
    input.SetKey("Escape", true);
    // The key is still down, so this is no second press. The second frame below shows that the
    // press is not passed on to the screen once the dialog has gone.
    input.SetKey("Escape", true);
    Step(2);
    EXPECT_FALSE(Named("dialog").IsActive());
    EXPECT_TRUE(Named("screen").IsActive());
}

TEST_F(Interface, AClipFiresEveryEventOnceAndAReplacedOneNoMore) {
    Show(R"x(<Object id="box" at="10 0"/><ClipPlayer realTime="true" speed="60">
        <clip name="Open" next="Idle"><track target="#box" move="0 0, 0.5 5 7"/><event time="0" call="Say(first)"/><event time="0.4" call="Say(last)"/></clip>
        <clip name="Idle"><event time="0" call="Stop"/><event time="0.1" call="Say(never)"/></clip></ClipPlayer>)x");
    // Game time stands still; the clip moves on only because it runs in real time.
    Time().scale = 0;
    root->Get<ClipPlayer>().Play("Open");
    // At 60 times the speed a frame can jump past an event's time, yet "last" must still fire.
    // Idle then stops itself at its start, before it reaches "never".
    Step(5);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("first", "last"));
    EXPECT_EQ(root->Get<ClipPlayer>().Current(), "Idle");
    // The track's move is added to where the box stood: 10 + 5 and 0 + 7.
    EXPECT_EQ(Named("box").at, (Vec2{15, 7}));
}

TEST_F(Interface, AGridFillsItsRowsInTurnOrEvenlyAndCentresEachRow) {
    Show(
        R"(<Object id="grid"><Layout flow="Grid" columns="4" spacing="10 10"/><Object repeat="9" size="100 100"/></Object>)");
    Object& grid = Named("grid");
    struct Case {
        int items;
        bool balanced;
        std::vector<int> rows;
    };
    // Balanced keeps the number of rows that four columns need but evens them out: nine items take
    // three rows either way, as 4, 4, 1 or as 3, 3, 3.
    for (const auto& [items, balanced, rows] : {Case{9, false, {4, 4, 1}}, Case{9, true, {3, 3, 3}},
                                                Case{5, true, {3, 2}}, Case{8, true, {4, 4}}, Case{3, true, {3}}}) {
        for (int i = 0; i < 9; ++i) grid.Children()[i]->SetActive(i < items);
        grid.Get<Layout>().balanced = balanced;
        grid.Get<Layout>().Arrange();
        std::vector<Vec2> expected;
        for (int row = 0; row < Count(rows); ++row) {
            for (int column = 0; column < rows[row]; ++column) {
                // Cells are 110 apart, 100 of size and 10 of spacing, around the centre of the
                // grid. For rows of 3 and 2 the upper one has x at -110, 0 and 110 with y at 55,
                // the lower one x at -55 and 55 with y at -55.
                expected.push_back(Vec2{column - (rows[row] - 1) / 2.0f, (Count(rows) - 1) / 2.0f - row} * 110);
            }
        }
        std::vector<Vec2> placed;
        for (int i = 0; i < items; ++i) placed.push_back(grid.Children()[i]->LocalPosition());
        EXPECT_EQ(placed, expected) << items << (balanced ? " balanced" : "");
    }
}

TEST_F(Interface, AShrinkingLayoutScalesDownToFitItsSizeButNeverUp) {
    Show(
        R"(<Object id="box" size="200 100"><Layout shrink="true" align="0 1"/><Object repeat="4" size="100 100"/></Object>)");
    Object& box = Named("box");
    // Four items need 400 of the 200 there are, so they shrink by half and the first is 50 by 50
    // in the top left corner. Two fit exactly, and a single one keeps its 100 instead of growing.
    for (const auto& [items, first] :
         {std::pair{4, Rect{{-100, 0}, {-50, 50}}}, std::pair{2, Rect{{-100, -50}, {0, 50}}},
          std::pair{1, Rect{{-100, -50}, {0, 50}}}}) {
        for (int i = 0; i < 4; ++i) box.Children()[i]->SetActive(i < items);
        box.Get<Layout>().Arrange();
        EXPECT_EQ(box.Children()[0]->WorldRect(), first) << items;
    }
}

}  // namespace
}  // namespace vq
