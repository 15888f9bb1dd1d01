/*
 * Drives the switching of views: the back stack, the order of the steps within a switch, and who
 * gets the back key. Templates made of NotingView take the place of three real screens, and their
 * callbacks write down what was called and at which step. A switch is carried out over later
 * steps, so Go and Settled run a second before they look at the current view.
 */
#include "platform/core/EnumNames.h"
#include "platform/scene/Schema.h"
#include "shell/common/Guide.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/veils/GlobalGUI.h"
#include "shell/views/ViewManager.h"
#include "tests/support/GameTest.h"

namespace vq {
namespace {

using testing::ElementsAre;
using enum ViewIndex;

/// Stands in for a screen, and notes what is asked of it.
class NotingView : public View {
public:
    void Setup(std::shared_ptr<ViewParams>) override { inSetup(); }
    void OnBack() override { ++backs; }
    // Answers true once and clears the flag, so the first back press closes the panel and the next
    // one gets through to OnBack.
    bool CloseOpenPanel() override { return std::exchange(hasPanel, false); }
    float WalkOut() override { return walkOutSeconds; }
    void WalkedOut() override {
        View::WalkedOut();
        walkedOutAt = Time().step;
    }
    void OnDisable() override { releasedAt = Time().step; }

    Action inSetup;
    int backs = 0;
    bool hasPanel = false;
    float walkOutSeconds = 0;
    std::int64_t walkedOutAt = 0;
    std::int64_t releasedAt = 0;
};
VQ_COMPONENT(NotingView);

class ViewManagerTest : public GameTest {
protected:
    ViewManagerTest() {
        for (ViewIndex view : {MenuView, SelectMapView, SelectLevelView}) {
            AddContent(fmt::format("ui/views/{}.xml", EnumName(view)), "<Object><NotingView/></Object>");
        }
        StartToMenu();
    }

    NotingView& Go(ViewIndex view) {
        ViewManager::SwitchView(view);
        EXPECT_EQ(Settled(), view);
        return dynamic_cast<NotingView&>(*ViewManager::I().CurrentView());
    }

    ViewIndex Settled() {
        Run(1);
        return ViewManager::I().CurrentView()->viewID;
    }

    static std::vector<ViewIndex> Stack() { return ViewManager::I().BackStack(); }
};

TEST_F(ViewManagerTest, GoingToTheTopOfTheStackIsAStepBack) {
    Go(SelectMapView);
    Go(SelectLevelView);
    EXPECT_THAT(Stack(), ElementsAre(ViewIndex::EmptyView, MenuView, SelectMapView));
    // SelectMapView is on top of the stack, so the switch goes there and the MenuView passed in is
    // not used.
    ViewManager::SwitchPrevious(MenuView);
    EXPECT_EQ(Settled(), SelectMapView);
    // MenuView is now on top, so going to it takes it off the stack and leaves only EmptyView. The
    // next SwitchPrevious finds no real screen there and falls back to its argument.
    Go(MenuView);
    ViewManager::SwitchPrevious(SelectLevelView);
    EXPECT_EQ(Settled(), SelectLevelView) << "the blank screen is nowhere to go back to";
}

TEST_F(ViewManagerTest, WithAnEmptyStackBackGoesToTheDefaultAndLiftsTheVeilEvenWhileFrozen) {
    ViewManager::BackEmptyWithView(SelectMapView);
    Settled();
    Go(MenuView);
    ASSERT_THAT(Stack(), testing::IsEmpty());
    // With the time scale at 0, a switch or a veil that waited on scaled time would never finish.
    Time().scale = 0;
    GoBackToPrevious(SelectLevelView);
    EXPECT_EQ(Settled(), SelectLevelView);
    EXPECT_FALSE(GlobalGUI::I().loadUIView->IsLive());
}

TEST_F(ViewManagerTest, TheLaterSwitchWinsAlsoFromInsideASetup) {
    NotingView& map = Go(SelectMapView);
    Go(MenuView);
    int arrivals = 0;
    // The map's setup asks for another view while the switch to the map is still under way, and
    // that later request has to win.
    map.inSetup = {&map, [] { ViewManager::SwitchView(SelectLevelView); }};
    ViewManager::SwitchView(SelectLevelView, nullptr, {&map, [&] { ++arrivals; }});
    Step();
    // This replaces the first switch one step after it began. SelectLevelView is reached in the
    // end, but through the request from the setup, so the arrival callback of the replaced switch
    // must not run.
    ViewManager::SwitchView(SelectMapView);
    EXPECT_EQ(Settled(), SelectLevelView);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(map.IsLive());
}

TEST_F(ViewManagerTest, AWalkOutTakesItsSecondsAndThenAStepForEachOfItsParts) {
    NotingView& level = Go(SelectLevelView);
    NotingView& map = Go(SelectMapView);
    std::int64_t setUpAt = 0;
    level.inSetup = {&level, [&] { setUpAt = Time().step; }};
    map.walkOutSeconds = 0.5f;
    const std::int64_t switchedAt = Time().step;
    ViewManager::SwitchView(SelectLevelView);
    EXPECT_EQ(Settled(), SelectLevelView);
    EXPECT_NEAR(map.walkedOutAt - switchedAt, 0.5f * kStepsPerSecond, 1);
    // The walk-out ends in step n, the switch falls in n + 1, the old view is disabled in n + 2
    // and the new one is set up in n + 3.
    EXPECT_EQ(map.releasedAt - map.walkedOutAt, 2) << "the switching step lies between";
    EXPECT_EQ(setUpAt - map.releasedAt, 1);
}

TEST_F(ViewManagerTest, OnePressOfTheBackKeyDoesOneThing) {
    NotingView& view = Go(SelectMapView);
    view.hasPanel = true;
    BaseDialog& dialog = *ShowMessage("Hello");
    Guide& guide = view.object().Add<Guide>();

    // The first press is held back by the running guide and the second by isSkipDevice, so the
    // dialog outlasts both. After that each press takes one layer: the dialog, then the panel,
    // then the view's own OnBack.
    guide.isTutorialRunning = true;
    PressBack();
    guide.isTutorialRunning = false;
    dialog.isSkipDevice = true;
    PressBack();
    EXPECT_TRUE(dialog.isShow);

    dialog.isSkipDevice = false;
    PressBack();
    EXPECT_TRUE(!dialog.isShow && view.hasPanel);
    PressBack();
    EXPECT_TRUE(!view.hasPanel && view.backs == 0);
    PressBack();
    EXPECT_EQ(view.backs, 1);

    SwitchBehindVeil(MenuView);
    PressBack();
    EXPECT_EQ(view.backs, 1) << "the veil swallows the key";
}

}  // namespace

}  // namespace vq
