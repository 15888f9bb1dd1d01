#include "match/guides/TutorialView1.h"
#include "platform/scene/Prefab.h"
#include "platform/storage/Preferences.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

/// A screen of two controls, with an armed guide over them whose last pause is the longest.
class GuideSteps : public EngineTest {
protected:
    GuideSteps() {
        AddContent("Screen.xml", R"(<Object><Canvas/>
            <Object id="first" at="-200 0" size="200 100"/><Object id="second" at="200 0" size="200 100"/>
            <Object id="guide" base="ui/guides/Guide">
              <TutorialView1 viewname="TwoControls" tfShowTuts="#first #second" timeDelay="0.2 0.2 0.6"/>
            </Object></Object>)");
        TutorialView1::Arm("TwoControls");
        root = &Instantiate({"Screen"});
        Step();
    }

    TutorialView1& Guide() const { return root->FindChild("guide")->Get<TutorialView1>(); }
    bool Lifts(const char* control) const { return root->FindChild(control)->Parent() != root; }

    Object* root = nullptr;
};

TEST_F(GuideSteps, EndOnTheFiringAfterTheLastControlOnceThatStepsPauseHasPassed) {
    Guide().OnShow();
    Run(0.25f);
    EXPECT_TRUE(Lifts("first"));
    EXPECT_EQ(Prefs().GetInt("TwoControls"), TutorialView1::kDone);

    Guide().OnNextTutorial();
    Run(0.25f);
    EXPECT_FALSE(Lifts("first"));
    EXPECT_TRUE(Lifts("second"));

    // No control is left: the guide puts the last one back, and still holds the screen for its pause.
    Guide().OnNextTutorial();
    Step();
    EXPECT_FALSE(Lifts("second"));
    EXPECT_TRUE(Guide().isTutorialRunning);
    Run(0.5f);
    EXPECT_TRUE(Guide().isTutorialRunning);
    EXPECT_TRUE(Guide().object().IsActive());
    Run(0.15f);
    EXPECT_FALSE(Guide().isTutorialRunning);
    EXPECT_FALSE(Guide().object().IsActive());
}

}  // namespace
}  // namespace vq
