/*
 * Shows the popup for a lost team battle over a running fight, then follows its guide, its replay
 * button and its way home.
 */
#include "match/dormant/PopupLose3vs3.h"

#include <gtest/gtest.h>

#include "match/hud/InGameGUI.h"
#include "platform/scene/Prefab.h"
#include "tools/playtest/PlayJson.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

TEST(PopupLose3vs3, GuidesEvenANewPlayerAndLeadsHomeToTheMainMenu) {
    Playtest game;
    for (const char* line : {"pref trove.first 1", "pref player.current2 1", "pref player.current3 2", "pref hero_0 4",
                             R"(pref SAVE_GAME_DATA {"zeni":1200})", "battle 3v3 1", "until /fight/running == true"}) {
        game.Run(line);
    }
    // The popup is created by hand under the HUD, so the fight need not be lost first.
    Instantiate({"ui/Popup/PopupLose3vs3"}, &InGameGUI::I().object()).Get<PopupLose3vs3>().Show();
    for (const char* line : {R"(until /texts mentions "Too tough?")", "back", "tap PopupLose3vs3.OnReplay",
                             R"(expect /dialogs == ["BoosterDialog3vs3"])", "back", "tap PopupLose3vs3.OnHome"}) {
        game.Run(line);
    }
    // A command that fails throws, so reaching the menu without an exception is the check.
    EXPECT_NO_THROW(game.Run(R"(until /view == "MenuView")"));
}

}  // namespace
}  // namespace vq
