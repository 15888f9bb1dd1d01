/*
 * Checks the size at which Text labels are drawn when they share a fitGroup, and how a label
 * follows its language key. Label writes the XML for one label, AddContent registers it under a
 * file name and Instantiate builds objects from it. AloneSize then lays a label out without regard
 * to its group, which gives the size that the grouped Layout is compared with. The localization
 * tables are read before a language is chosen, and Layout is asked again after each change without
 * a frame in between.
 */
#include "platform/text/Text.h"

#include "platform/scene/Prefab.h"
#include "platform/text/Localization.h"
#include "platform/text/TextLayout.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

/// A label of 100 by 30 at size 20, unless said otherwise.
std::string Label(const std::string& name, const std::string& text, const std::string& group,
                  const std::string& more = "") {
    // The extra attributes land on the Object and not on the Text, so a label with a font size of
    // its own has to be written out by hand, as one case below does.
    return "<Object name=\"" + name + "\" size=\"100 30\" " + more + "><Text text=\"" + text + "\" fitGroup=\"" +
           group + "\"/></Object>";
}

/// The size that a label's text fits at alone.
float AloneSize(const Text& text) {
    return LayOutText(text.GetText(), text, text.object().LocalRect()).size;
}

}  // namespace

using TextTest = EngineTest;

TEST_F(TextTest, LabelsOfOneGroupShareTheSizeTheTightestNeeds) {
    // A group is drawn at the smallest size that one of its active labels needs. In the first case
    // "Championship" sets the size for "Go" and "Fight" too.
    struct Case {
        const char* what;
        std::string labels;
        /// Each label, and the label whose size alone it is drawn at.
        std::vector<std::pair<const char*, const char*>> drawnAs;
    };
    const Case cases[] = {
        {"one long label shrinks its row",
         Label("a", "Go", "row") + Label("b", "Fight", "row") + Label("c", "Championship", "row"),
         {{"a", "c"}, {"b", "c"}, {"c", "c"}}},
        {"an inactive label does not count",
         Label("a", "Go", "row") + Label("b", "Fight", "row") + Label("c", "Championship", "row", R"(active="false")"),
         {{"a", "a"}, {"b", "b"}}},
        {"a label without a group keeps its own size",
         Label("a", "Go", "row") + Label("b", "Championship", ""),
         {{"a", "a"}, {"b", "b"}}},
        {"two groups are apart",
         Label("a", "Go", "row") + Label("b", "Championship", "row") + Label("c", "Fight", "tabs") +
             Label("d", "Extraordinarily", "tabs"),
         {{"a", "b"}, {"b", "b"}, {"c", "d"}, {"d", "d"}}},
        {"no label grows past its own size",
         R"(<Object name="a" size="100 30"><Text text="Go" size="12" fitGroup="row"/></Object>)" +
             Label("b", "Championship", "row"),
         {{"a", "a"}, {"b", "a"}}},
        {"two scopes with one group name are apart",
         "<Object><FitScope/>" + Label("a", "Go", "row") + Label("b", "Championship", "row") + "</Object>" +
             "<Object><FitScope/>" + Label("c", "Go", "row") + Label("d", "Fight", "row") + "</Object>",
         {{"a", "b"}, {"b", "b"}, {"c", "c"}, {"d", "d"}}},
    };
    for (int i = 0; const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case registers its content under a new name, Labels0, Labels1 and so on, so that
        // none replaces another's.
        const std::string name = "Labels" + std::to_string(i++);
        AddContent(name + ".xml", "<Object>" + test.labels + "</Object>");
        Object& labels = Instantiate({name});
        const auto text = [&](const char* label) -> const Text& { return labels.FindChild(label)->Get<Text>(); };
        for (const auto& [label, as] : test.drawnAs) {
            SCOPED_TRACE(label);
            EXPECT_EQ(text(label).Layout().size, AloneSize(text(as)));
        }
        // Without this, a first label that was too long by itself could pass for one that its
        // group had shrunk.
        EXPECT_EQ(AloneSize(text("a")), text("a").size) << "the first label fits at its size alone";
        // The next case uses the group name "row" again, so these labels have to be gone by then.
        labels.DestroyNow();
    }
}

TEST_F(TextTest, AGroupFollowsItsLabelsTextsBoxesAndLanguage) {
    // The key is short in English and long in VietNam, so a change of language alone can make the
    // third label the tightest.
    AddContent("More.csv", "Key,English,VietNam,Japan,BDN,TBN\nTest.Long,Go,Championship,戦う,Go,Go\n");
    Shared<Localization>().Read("More.csv");
    AddContent("Row.xml",
               "<Object>" + Label("a", "Go", "row") + Label("b", "Fight", "row") +
                   R"(<Object name="c" size="100 30"><Text key="Test.Long" fitGroup="row"/></Object></Object>)");
    Object& row = Instantiate({"Row"});
    Text& a = row.FindChild("a")->Get<Text>();
    Text& b = row.FindChild("b")->Get<Text>();
    Text& c = row.FindChild("c")->Get<Text>();
    EXPECT_EQ(a.Layout().size, 20);

    b.SetText("Championship");
    EXPECT_EQ(a.Layout().size, AloneSize(b));
    // At a width of 300 the long word fits at 20 again, which frees the whole group.
    b.object().size.x = 300;
    EXPECT_EQ(a.Layout().size, 20);

    Shared<Localization>().SetLanguage("VietNam");
    EXPECT_EQ(a.Layout().size, AloneSize(c));
    // Makes sure that the check above compared a shrunken size and not the 20 that the labels
    // start from.
    EXPECT_LT(AloneSize(c), 20);
    // A label that is switched off stops counting at once, although its text is still too long.
    c.object().SetActive(false);
    EXPECT_EQ(a.Layout().size, 20);
}

TEST_F(TextTest, FollowsTheLanguageUntilCodeSetsIt) {
    AddContent("More.csv", "Key,English,VietNam,Japan,BDN,TBN\nTest.Go,Fight,Đấu,戦う,Lutar,Luchar\n");
    AddContent("Label.xml", R"(<Object><Text style="button" key="Test.Go"/></Object>)");
    Shared<Localization>().Read("More.csv");
    Text& text = Instantiate({"Label"}).Get<Text>();
    // Five letters for "Fight"; the Japanese text below has two.
    EXPECT_EQ(text.Layout().letters.size(), 5u);

    Shared<Localization>().SetLanguage("Japan");
    EXPECT_EQ(text.Layout().letters.size(), 2u);

    // Text set from code cuts the tie to the key: the change back to English must not bring
    // "Fight" back.
    text.SetText("<color=#f00>7</color> left");
    Shared<Localization>().SetLanguage("English");
    EXPECT_EQ(text.PlainText(), "7 left");
}

}  // namespace vq
