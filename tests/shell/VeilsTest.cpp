/*
 * Covers the loading veil over a scene change, and which of two kept objects of the same name
 * survives. LoadBehindVeil starts the load through the veil, waits until the scene is active and
 * then runs one more second, in which the veil may lift or stay.
 */
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/GlobalData.h"
#include "shell/SceneIndex.h"
#include "shell/veils/GlobalGUI.h"
#include "tests/support/GameTest.h"

namespace vq {
namespace {

class VeilsTest : public GameTest {
protected:
    VeilsTest() {
        AddContent("scenes/Tutorial.xml", "<Scene/>");
        StartToTitle();
    }

    void LoadBehindVeil(int scene) {
        veil().ShowBackground(scene);
        ASSERT_TRUE(RunUntil([scene] { return Shared<Scenes>().ActiveIndex() == scene; }));
        Run(1);
    }

    static LoadMainMenu& veil() { return *GlobalGUI::I().loadMainMenu; }
    static Object& Part(std::string_view name) { return *veil().object().FindChild(name); }
};

TEST_F(VeilsTest, OnlyOverTheLessonDoesTheVeilLiftByItself) {
    LoadBehindVeil(SceneIndex::EmptyScene);
    EXPECT_TRUE(veil().IsLive());
    EXPECT_EQ(Part("bar").FindChild("label")->Get<Text>().GetText(), "100%");
    Shared<Localization>().SetLanguage("Japan");
    EXPECT_EQ(Part("loading").Get<Text>().GetText(), Localize("Other.Loading") + "...");
    // Over the empty scene the veil has stayed up at 100%, so it takes this call to lift it.
    veil().HideBackground();
    Run(1);
    EXPECT_FALSE(veil().IsLive());
    EXPECT_EQ(Part("picture").Get<Image>().color.a, 0);

    // The runner is switched off here and the picture was left at alpha 0, so the last two checks
    // prove that showing the veil again restores both.
    Part("runner").SetActive(false);
    LoadBehindVeil(SceneIndex::Tutorial);
    EXPECT_FALSE(veil().IsLive());
    veil().ShowBackground(SceneIndex::EmptyScene);
    Run(1);
    EXPECT_TRUE(Part("runner").ActiveSelf());
    EXPECT_EQ(Part("picture").Get<Image>().color.a, 1);
}

using KeptObjects = GameTest;

TEST_F(KeptObjects, TheNewcomerOfANameReplacesTheOldExceptForTheEventSystem) {
    // A Ref turns false once its object is destroyed, so the four handles tell who survived
    // without any step being run.
    const auto make = [](const char* name) { return Ref<Object>(Object::Create(name).Add<GlobalData>().object()); };
    const Ref<Object> firstEvents = make("!EventSystem"), secondEvents = make("!EventSystem");
    const Ref<Object> firstOther = make("Other"), secondOther = make("Other");
    EXPECT_TRUE(firstEvents && !secondEvents);
    EXPECT_TRUE(!firstOther && secondOther);
}

}  // namespace
}  // namespace vq
