/*
 * Drives a game by text commands against a small scene in a temporary folder, and checks the JSON
 * answers. The scene's Tally turns picks and quits into preferences, which later commands read
 * back. All commands of a test go to the same game, so each builds on the state that the earlier
 * ones left.
 */
#include "tools/playtest/Playtest.h"

#include <gmock/gmock.h>

#include "platform/scene/Schema.h"
#include "platform/services/local/LocalServices.h"
#include "platform/storage/Preferences.h"
#include "tools/playtest/PlayJson.h"

namespace vq {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// Counts in the preferences whatever happens to it.
class Tally : public Component {
public:
    // A failure case below expects these names in this order, fields first: "buttons OnPick
    // OnBreak".
    static void describe(Schema<Tally>& schema) {
        VQ_FIELDS(buttons);
        VQ_HANDLERS(OnPick, OnBreak);
    }

    void OnPick(int number) { Prefs().SetInt("picked", number); }
    void OnBreak() { throw std::runtime_error("broken on purpose"); }
    void OnQuit() override { Prefs().SetInt("quits", Prefs().GetInt("quits") + 1); }

    Refs<Object> buttons;
};

VQ_COMPONENT(Tally);

// The repeated object fills two places of `buttons`, so [0] and [1] are the picks, [2] is the
// inactive one and [3] the covered one. The Veil has the same position and size as the covered
// button and comes later, so it takes the tap instead.
constexpr const char* kScene = R"xml(<Scene><Object name="Page"><Canvas/><Tally buttons="#pick #hidden #covered"/>
  <Object id="pick" repeat="2" step="200 0" size="100 100"><Button onClick="OnPick($n)"/></Object>
  <Object id="hidden" active="false" size="100 100"><Button/></Object>
  <Object id="covered" at="0 200" size="100 100"><Button/></Object>
  <Object name="Veil" at="0 200" size="100 100"><Blocker/></Object>
  <Object at="0 -200" size="100 100"><Button onClick="OnBreak"/></Object>
</Object></Scene>)xml";

class PlaytestTest : public testing::Test {
protected:
    PlaytestTest() {
        ReplaceFile(content.Path() / "Page.xml", kScene);
        game.options.extraContent = {content.Path()};
        game.options.firstScene = "Page";
    }

    // Compares the whole answer, so a command that fails or answers anything more than ok fails
    // the test, with its line in the message.
    void Run(std::initializer_list<const char*> lines) {
        for (const char* line : lines) EXPECT_EQ(game.Answer(line), R"({"ok":true})") << line;
    }

    // Empty when the answer has no error, so a command that wrongly succeeds fails the substring
    // checks too.
    std::string ErrorOf(std::string_view line) { return PlayJson::parse(game.Answer(line)).value("error", ""); }

    // Declared before the game, so that the folder is destroyed after the game that reads from it.
    TemporaryFolder content;
    Playtest game;
};

TEST_F(PlaytestTest, TargetsAreFoundByFieldAndByHandler) {
    Run({"start", "tap Tally.buttons[0]", "expect /prefs/picked == 1", "tap Tally.OnPick", "expect /prefs/picked == 2",
         "tap Tally.OnPick(1)", "expect /prefs/picked == 1"});
}

TEST_F(PlaytestTest, FailuresSayWhatIsWrong) {
    EXPECT_THAT(ErrorOf("wait 1"), HasSubstr("`start` comes first"));
    // The coins are for the `until` case: 5 > 5 stays false, and the message must give the value
    // found.
    Run({"pref coins 5", "start"});
    const std::pair<const char*, const char*> cases[] = {
        {"tap Tally.buttons[2]", "Page/hidden is inactive"},
        {"tap Tally.buttons[3]", "Blocker of Page/Veil"},
        {"tap Tally.OnPik", "declares: buttons OnPick OnBreak"},
        {"tap Shop.OnBuy", "no Shop is active"},
        {"tap Tally.OnBreak", "fault: broken on purpose"},
        {"press ATK", "ATK is not on the screen"},
        {"until /prefs/coins > 5 within 1", "but it is 5"},
        {"expect /prefs/absent < 5", "not there"},
        {"expect /text lacks \"x\"", "no state field \"text\""},
        {"expect /scene == Menu", "a text needs quotes"},
        {"wait soon", "usage: wait SECONDS"},
        {"dance", "no command"},
    };
    for (const auto& [line, reason] : cases) EXPECT_THAT(ErrorOf(line), HasSubstr(reason)) << line;
}

TEST_F(PlaytestTest, AFileStopsAtItsFirstFailingLine) {
    // The include is the second line of the outer file. In the inner one the comment and the blank
    // line count too, so the failure is on its third line, and the error must name both places.
    ReplaceFile(content.Path() / "outer.play", "start\ninclude inner.play\npref after 1\n");
    ReplaceFile(content.Path() / "inner.play", "# A comment.\n\nexpect /scene == 7\n");
    EXPECT_THAT([&] { game.RunFile(content.Path() / "outer.play"); },
                testing::ThrowsMessage<std::exception>(AllOf(HasSubstr("outer.play:2"), HasSubstr("inner.play:3"))));
    // The line after the include must not have run.
    EXPECT_FALSE(Prefs().HasKey("after"));
}

// After the killed restart the pick is still stored but no quit was counted; the plain restart
// then counts exactly one.
TEST_F(PlaytestTest, OnlyACleanRestartRunsTheQuitCallbacks) {
    Run({"pref SAVE_GAME_DATA {\"diamond\": 50}", "start", "tap Tally.OnPick(2)", "wait 60", "restart killed +25",
         "expect /prefs/picked == 2", "expect /prefs lacks \"quits\"", "expect /clock has \"2027-01-06T13:01:00\"",
         "restart", "expect /prefs/quits == 1", "expect /save == {\"diamond\":50}"});
}

TEST_F(PlaytestTest, TheAdvertisementCardPaysOnlyWhenWatchedToItsEnd) {
    Run({"ads card", "start"});
    Advertising& ads = Shared<Advertising>();
    std::string heard;
    ads.Events(AdKind::Rewarded).rewarded.Subscribe(&game, [&] { heard += "rewarded "; });
    ads.Events(AdKind::Rewarded).hidden.Subscribe(&game, [&] { heard += "hidden "; });
    // The first round leaves after 1 second and hears only "hidden". The second stays for 6 and
    // closes the card, and hears "rewarded" before "hidden".
    for (const auto& [watching, closing] : {std::pair{"wait 1", "back"}, {"wait 6", "tap AdCard.OnClose"}}) {
        ads.Load(AdKind::Rewarded, "unit");
        game.Step();
        ads.Show(AdKind::Rewarded, "unit");
        // The card has to count down and close even while the game's own time stands still.
        Time().scale = 0;
        Run({watching, "expect /buttons lacks \"Tally.OnBreak\"", closing, "wait 0.1",
             "expect /active lacks \"AdCard\""});
    }
    EXPECT_EQ(heard, "hidden rewarded hidden ");
}

}  // namespace
}  // namespace vq
