#include "platform/text/Text.h"

#include "platform/scene/Prefab.h"
#include "platform/text/Localization.h"
#include "platform/text/TextLayout.h"
#include "tests/support/EngineTest.h"

namespace vq {

using TextTest = EngineTest;

TEST_F(TextTest, FollowsTheLanguageUntilCodeSetsIt) {
    AddContent("More.csv", "Key,English,VietNam,Japan,BDN,TBN\nTest.Go,Fight,Đấu,戦う,Lutar,Luchar\n");
    AddContent("Label.xml", R"(<Object><Text style="button" key="Test.Go"/></Object>)");
    Shared<Localization>().Read("More.csv");
    Text& text = Instantiate({"Label"}).Get<Text>();
    EXPECT_EQ(text.Layout().letters.size(), 5u);

    Shared<Localization>().SetLanguage("Japan");
    EXPECT_EQ(text.Layout().letters.size(), 2u);

    text.SetText("<color=#f00>7</color> left");
    Shared<Localization>().SetLanguage("English");
    EXPECT_EQ(text.PlainText(), "7 left");
}

}  // namespace vq
