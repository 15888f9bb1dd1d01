/*
 * Registers small XML and JSON documents as content, builds objects and assets from them, and
 * compares the result with values worked out by hand. The fixture supplies one shared template,
 * Card.xml, and a helper that turns a piece of XML into a live object. The tests cover includes,
 * references between objects, cloning, search order, event bindings and assets that extend one
 * another. Where the input is meant to be wrong, the test takes the collected faults and matches
 * them against the expected text.
 */
#include "platform/resources/Asset.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

namespace vq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Template : public EngineTest {
protected:
    // The values in Params are defaults that an include can override: value is 1 unless given, and
    // link is the card's own icon. Because slot names body, objects nested in an include land
    // under body rather than directly under the card.
    Template() {
        AddContent("Card.xml", R"(<Object slot="body" size="10 10"><Params value="1" link="#icon"/>
            <Probe quiet="true" number="$value" one="$link"/><Object id="icon"/><Object id="body"/></Object>)");
    }

    // Counting up gives each document a new name (T1, T2, ...), so a second call within a test
    // does not replace the first one's content.
    Object& Make(std::string_view xml) {
        const std::string name = fmt::format("T{}", ++made);
        AddContent(name + ".xml", xml);
        return Instantiate({name});
    }

    int made = 0;
};

TEST_F(Template, IncludesOverridesAndRepeatsKeepTheirOwnIds) {
    // The repeated cards fill two columns, starting at (5, 0). The third has index 2, so column 0
    // and row 1, which gives (5 + 0 * 10, 0 + 1 * -20) = (5, -20). $n counts from 1, while the
    // index in #card[1] counts from 0.
    Object& root = Make(R"(<Object><Probe many="#card/icon" one="#card[1]"/><Object id="icon"/>
        <Object id="card" base="card" repeat="3" columns="2" at="5 0" step="10 -20" value="$n"/>
        <Object id="other" base="Card" link="#icon"><Probe number="9"/><Edit id="icon" at="1 2"/><Object id="extra"/></Object>
        </Object>)");
    const Probe& probe = root.Get<Probe>();
    // The path #card/icon gathers one icon from each of the three copies. The root's own icon and
    // the one in other must stay out of the list.
    ASSERT_EQ(probe.many.size(), 3u);
    const Object& third = *probe.many[2]->Parent();
    EXPECT_EQ(third.at, (Vec2{5, -20}));
    EXPECT_EQ(third.Get<Probe>().number, 3);
    // With link left at its default, #icon is resolved inside each copy, so the third card's probe
    // finds the third card's icon and not the root's.
    EXPECT_EQ(third.Get<Probe>().one, probe.many[2]);
    EXPECT_EQ(probe.one, probe.many[1]->Parent());

    const Object& other = *root.FindChild("other");
    EXPECT_EQ(other.Get<Probe>().number, 9);
    EXPECT_EQ(other.Get<Probe>().one, root.Children()[0]) << "a parameter's reference is the includer's";
    EXPECT_EQ(other.FindChild("icon")->at, (Vec2{1, 2}));
    EXPECT_EQ(other.FindChild("extra")->Parent()->name, "body");
}

TEST_F(Template, ACloneRefersToItsOwnPartsAndToTheRestOfTheOriginal) {
    Object& root = Make(R"(<Object><Object id="title"/>
        <Object id="row"><Probe one="#title" many="#cell"/><Object id="cell"/></Object></Object>)");
    // The row's probe refers to one object outside the row and one inside it. In the copy, the
    // outside reference still leads to the original title, while the inside one must lead to the
    // copied cell.
    const Object& copy = Clone(*root.FindChild("row"), &root);
    EXPECT_EQ(copy.Get<Probe>().one, root.FindChild("title"));
    EXPECT_EQ(copy.Get<Probe>().many[0], copy.Children()[0]);
}

TEST_F(Template, AChildIsLookedForDepthFirst) {
    Object& root = Make(R"(<Object><Object><Object><Object name="x" at="1 0"/></Object></Object>
        <Object name="x" at="2 0"/></Object>)");
    EXPECT_EQ(root.FindChild("x")->at, (Vec2{1, 0})) << "a grandchild of the first child before the second child";
    EXPECT_EQ(root.FindChild("X"), nullptr);
}

TEST_F(Template, ErrorsNameTheirFileAndLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<Probe colour="red"/>)", "no such field"},
        {R"(<Probe number="many"/>)", "not a whole number"},
        {R"(<Probe one="#nobody"/>)", "no object #nobody"},
        {R"(<Gizmo/>)", "no such component"},
        {R"(<Object width="3"/>)", "unknown attribute"},
        {R"(<Object base="Card" vaule="3"/>)", "unknown attribute"},
        {R"(<Object base="Card" value="x"/>)", "not a whole number"},
        {R"(<Object base="Missing"/>)", "no template"},
        {R"(<Image sprite="no/picture"/>)", "no/picture"},
        {R"(<Button onClick="OnNothing"/>)", "no handler"},
        {R"(<Object at="1 2" at="3 4"/>)", "given twice"},
        {R"(<Object><Probe></Object>)", "mismatch"},
    };
    for (const auto& [line, message] : cases) {
        const std::string name = fmt::format("Bad{}", ++made);
        AddContent(name + ".xml", fmt::format("<Object>\n{}\n</Object>", line));
        CheckTemplate(name);
        // ElementsAre with one matcher demands exactly one fault for each mistake. It also relies
        // on TakeFaults emptying the list, or the second case would see the first one's fault.
        EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(testing::StartsWith(name + ".xml:2:"), HasSubstr(message))))
            << line;
    }
}

TEST_F(Template, RemovingListenersLeavesTheBinding) {
    Object& root = Make(R"x(<Object><Probe quiet="true"/><Object><Button onClick="Say(bound)"/></Object></Object>)x");
    Button& button = *root.FindInChildren<Button>();
    // This listener must not run: the click comes after RemoveAllListeners, and only the onClick
    // from the XML may answer it, leaving the note "bound".
    button.Listen(root.Get<Probe>(), "OnPick(2)", [] { FAIL(); });
    EXPECT_TRUE(button.Calls("Probe", "OnPick", "2"));
    EXPECT_FALSE(button.Calls("Probe", "OnPick", "3"));
    button.RemoveAllListeners();
    button.Click();
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("bound"));
}

// A move can hold further moves, which lets the tests check merging inside a nested list. A key
// that describe does not list, such as prize, is reported as a fault.
struct Move {
    static void describe(Schema<Move>& schema) { VQ_FIELDS(cost, reach, steps); }

    int cost = 0;
    Vec2 reach;
    std::vector<Move> steps;
};

TEST_F(Template, AnAssetExtendsAnotherAndReportsWrongFields) {
    AddContent("base.json", R"({"cost": 1, "reach": [3, 4], "steps": [{"cost": 2}, {"cost": 3, "reach": 7}]})");
    AddContent("derived.json", "{\"extends\": \"Base\", \"steps\": {\"1\": {\"cost\": 5}},\n\"prize\": 1}");
    const auto move = LoadAsset<Move>("derived");
    EXPECT_EQ(move.reach, (Vec2{3, 4}));
    ASSERT_EQ(move.steps.size(), 2u);
    EXPECT_EQ(move.steps[1].cost, 5);
    EXPECT_EQ(move.steps[1].reach, (Vec2{7, 7}));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("derived.json:2: prize")));
}

TEST_F(Template, AnAssetMergesSeveralBasesInOrderAndFillsTheirParameters) {
    AddContent("base.json", R"({"cost": 1, "reach": [3, 4], "steps": [{"cost": 2}]})");
    AddContent("priced.json", R"({"cost": "$cost", "steps": {"0": {"cost": "$cost"}}})");
    // Bases apply from left to right and the document's own fields come last. The first step's
    // cost goes 2, 8, 9, and the move's own cost goes 1, 8, 9, 5. Only base gives a reach, so that
    // passes through unchanged.
    AddContent("derived.json", R"({"extends": ["base", "priced?cost=8", "priced?cost=9"], "cost": 5})");
    const auto move = LoadAsset<Move>("derived");
    EXPECT_EQ(move.reach, (Vec2{3, 4}));
    EXPECT_EQ(move.steps.at(0).cost, 9);
    EXPECT_EQ(move.cost, 5);
}

}  // namespace
}  // namespace vq
