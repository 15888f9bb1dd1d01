// Whatever a player can reach on a screen, a dialog or in a fight does something when tapped.
#include <gmock/gmock.h>

#include "platform/core/EnumNames.h"
#include "platform/device/Host.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "shell/dialogs/DialogIndex.h"
#include "shell/views/ViewIndex.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Screen.h"

namespace vq {
namespace {

/// The reachable buttons that nothing listens to, by object path.
std::vector<std::string> DeadButtons() {
    std::vector<std::string> dead;
    for (const Button* button : ReachableButtons()) {
        if (!button->IsBound()) dead.push_back(button->object().Path());
    }
    return dead;
}

/// The `open` commands of every screen and dialog that has a template.
std::vector<std::string> Openings() {
    const Host host({.loadsScene = false});
    std::vector<std::string> openings;
    for (int number = 0; number < detail::kEnumeratorCount; ++number) {
        const auto view = static_cast<ViewIndex>(number);
        // It has a template, but no place in the pool.
        if (!EnumName(view).empty() && view != ViewIndex::UnlockFighterView &&
            Prefab{fmt::format("ui/views/{}", EnumName(view))}.Exists()) {
            openings.push_back(fmt::format("open view {}", EnumName(view)));
        }
        const auto dialog = static_cast<DialogIndex>(number);
        if (!EnumName(dialog).empty() && Prefab{fmt::format("ui/dialogs/{}", TemplateName(dialog))}.Exists()) {
            openings.push_back(fmt::format("open dialog {}", EnumName(dialog)));
        }
    }
    return openings;
}

void EnterQuietMenu(Playtest& game) {
    for (const char* line : {"pref trove.first 1", "pref isCollectDailyGift 1", "pref campaign.target.level 3", "start",
                             "tap BootGameManager.btnPlay", "until /view == \"MenuView\""}) {
        game.Run(line);
    }
    game.Wait(1);
}

TEST(DeadButtonsTest, EveryReachableButtonOfEveryScreenAndDialogDoesSomething) {
    const std::vector<std::string> openings = Openings();
    ASSERT_GT(openings.size(), 40u) << "the templates were not found";
    for (const std::string& opening : openings) {
        Playtest game;
        EnterQuietMenu(game);
        game.Run(opening);
        game.Wait(1);
        EXPECT_THAT(DeadButtons(), testing::IsEmpty()) << "after " << opening;
    }
}

TEST(DeadButtonsTest, EveryReachableButtonOfAFightDoesSomething) {
    for (const char* battle : {"battle 2 3", "battle 3v3 4", "battle tournament"}) {
        Playtest game;
        game.Run("pref trove.first 1");
        game.Run(battle);
        game.Run("until /fight/running == true");
        EXPECT_THAT(DeadButtons(), testing::IsEmpty()) << "in " << battle;
    }
}

}  // namespace
}  // namespace vq
