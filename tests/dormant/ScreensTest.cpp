// Every screen and dialog that no menu leads to: opened, worked through its buttons, and followed to its result.
#include <gtest/gtest.h>

#include <sstream>

#include "data/match/GameManager.h"
#include "heroes/dormant/PopupBlueprint.h"
#include "match/dormant/PopupLose3vs3.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Prefab.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/View.h"
#include "shell/views/ViewManager.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

struct Visit {
    // Also the last part of the test's name, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    const char* name;
    /// Playtest commands, and three of this test's own: `menu` starts the game, `mode NAME` sets the match mode, and
    /// `create TEMPLATE` shows what `open` cannot name.
    const char* script;
};

// GoogleTest finds this overload through the namespace of Visit and prints the name in place of
// the raw bytes of the struct.
void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.name;
}

// The rows do not build on each other. Settings that the start or the battle must find come first
// in a script: with life 0 set before the menu, VersusViewInTraining still gets its fight. The
// word back closes a dialog or message before the next tap. SalesOfAHeroOwned buys two sales twice
// each, which makes the 4 purchases: the first card sale unlocks the hero and leaves hero_1 null,
// and the second adds 25 fragments.
constexpr Visit kVisits[]{
    {"CreditView", R"(menu
        open view CreditView
        tap CreditView.OnClose
        until /view == "MenuView")"},
    {"UnlockFighterView", R"(menu
        create ui/views/UnlockFighterView
        tap UnlockFighterView.OnOK
        until /view == "ArcadeView")"},
    {"SelectModeView", R"(menu
        open view SelectModeView
        tap SelectModeView.OnSelectMode(2)
        expect /texts has "Comming Soon!"
        back
        tap SelectModeView.OnDifficultChange
        expect /texts has "MEDIUM"
        expect /texts has "VERSUS MODE"
        tap SelectModeView.OnGo
        until /view == "SelectMapView")"},
    {"SelectLevelView", R"(menu
        tap MenuView.OnStartGame
        until /buttons mentions "SelectLevelGroup.OnSelectLevel"
        wait 1
        open view SelectLevelView
        until /texts has "CHAPTER 1 - EASY"
        tap SelectLevelGroup.levelNodes[0]
        expect /dialogs == ["BoosterDialog"]
        back
        tap SelectLevelView.tfButtonBack
        until /view == "SelectMapView")"},
    {"StoryModeView", R"(menu
        open view StoryModeView
        tap StoryModeView.OnChooseFighter(1)
        expect /texts has "ISKELD hasn't unlocked!!"
        back
        tap StoryModeView.btnSelectMode
        tap StoryModeView.OnSelectDifficult(2)
        expect /texts has "You must win the EASY difficulty level first!"
        back
        tap StoryModeView.StartGame
        expect /dialogs == ["BoosterDialog"])"},
    {"ArcadeView", R"(menu
        mode ARCADE
        open view ArcadeView
        tap ArcadeView.OnChangeDifficult
        tap ArcadeView.OnSelectDifficult(1)
        expect /texts has "x 600"
        tap ArcadeView.OnChangeStage
        expect /texts mentions " Grove"
        tap ArcadeView.OnFight
        tap BoosterDialog.OnNext
        expect /prefs/life == 80
        until /fight/running == true)"},
    {"ArcadeViewInSurvival", R"(menu
        mode SURVIVAL
        open view ArcadeView
        expect /texts has "x???"
        expect /texts has "SURVIVAL MODE"
        tap ArcadeView.OnChooseFighter(1)
        tap MessageWithOptionDialog.OnOption
        until /view == "ShopView")"},
    {"VersusView", R"(menu
        open view VersusView
        tap VersusView.OnP2ChooseDone
        tap VersusView.StartGame
        expect /dialogs == []
        expect /texts has "WAITING"
        tap VersusView.btnSelectMode
        tap VersusView.OnSelectDifficult(2)
        expect /texts has "x 900"
        tap VersusView.OnP1ChooseDone
        tap VersusView.OnP2ChooseDone
        wait 0.5
        tap VersusView.OnSelectBackground(10)
        tap VersusView.OnChangeStage
        expect /texts mentions " Terrace"
        tap VersusView.StartGame
        expect /dialogs == ["BoosterDialog"]
        back
        back
        expect /texts has "WAITING"
        back
        until /view == "MenuView")"},
    {"VersusViewInTraining", R"(pref life 0
        menu
        mode TRANING
        open view VersusView
        expect /texts has "TRANING MODE"
        tap VersusView.OnP1ChooseDone
        tap VersusView.StartGame
        until /fight/running == true)"},
    {"RewardView", R"(page store https://example.com/app?id={0}
        battle 1 4
        until /fight/running == true
        debug WinGame
        until /fight/ended == true
        open view RewardView
        until /dialogs == ["RatingDialog"]
        back
        tap RewardView.BTN_MAIN_MENU
        until /view == "SelectMapView"
        expect /save/zeni == 500)"},
    {"RewardViewRematch", R"(battle 1 4
        until /fight/running == true
        open view RewardView
        tap RewardView.OnReborn
        until /view == "EmptyView"
        wait 1
        until /fight/running == true
        debug LoseGame
        tap text:thanks
        until /fight/ended == true
        open view RewardView
        tap RewardView.OnReplay
        until /view == "PrepareFightView"
        until /fight/running == true)"},
    {"Select3vs3View", R"(menu
        pref campaign.target.map 1
        create ui/views/Select3vs3View
        tap Select3vs3View.OnSelectDif(1)
        expect /dialogs == ["MessageDialog"]
        back
        tap Select3vs3View.SelectMap(0)
        expect /dialogs == ["BoosterDialog3vs3"])"},
    {"PopupLose3vs3", R"(pref campaign.target.level 0
        pref hero_0 4
        pref SAVE_GAME_DATA {"zeni":1200}
        battle 3v3 1
        until /fight/running == true
        create ui/Popup/PopupLose3vs3
        until /texts mentions "Too tough?"
        back
        tap PopupLose3vs3.OnShowCoinPacks
        expect /dialogs == ["PopupIAP"]
        back
        tap PopupLose3vs3.OnReplay
        expect /dialogs == ["BoosterDialog3vs3"]
        back
        tap PopupLose3vs3.OnHome
        until /view == "MenuView")"},
    {"PopupBlueprint", R"(menu
        create ui/Popup/PopupBlueprint
        tap PopupBlueprint.OpenCard(1)
        tap PopupBlueprint.btnExit
        until /active lacks "PopupBlueprint" within 0.5)"},
    {"DailyLoginDialog", R"(menu
        create ui/gifts/DailyLoginDialog
        expect /save/zeni == 200
        tap DailyLoginDialog.OnX2Rward
        until /save/zeni == 400
        expect /buttons omits "OnX2Rward")"},
    {"NoelGiftDialog", R"(menu
        open dialog NoelGiftDialog
        wait 240
        tap ItemOnlineReward.OnCollect(0)
        until /save/zeni == 500)"},
    {"BuyDiamondDialog", R"(menu
        open dialog BuyDiamondDialog
        tap BuyDiamondDialog.OnOK
        expect /dialogs == [])"},
    {"SalePopups", R"(menu
        open dialog PopupHeroSale
        tap PopupHeroSale.OnBuy
        tap PopupUnlock.btnBack
        expect /prefs/maruneunlock == 1
        open dialog PopupCardHeroSale
        tap PopupCardHeroSale.OnBuy
        expect /save/totalIapPurchased == 2
        open dialog PopupSuperSale
        tap PopupSuperOffer.OnGo
        expect /dialogs == ["PopupIAP"])"},
    // Each sale hands out the hero that it shows; to its owner, as many of its fragments as its unlock takes.
    {"SalesOfAHeroOwned", R"(menu
        open dialog PopupHeroSale
        tap PopupHeroSale.OnBuy
        tap PopupUnlock.btnBack
        open dialog PopupHeroSale
        tap PopupHeroSale.OnBuy
        until /prefs/hero_3 == 15
        tap PopupShowCardHero.OnBack
        open dialog PopupCardHeroSale
        tap PopupCardHeroSale.OnBuy
        expect /prefs/iskeldunlock == 1
        expect /prefs/hero_1 == null
        open dialog PopupCardHeroSale
        tap PopupCardHeroSale.OnBuy
        expect /prefs/hero_1 == 25
        expect /save/totalIapPurchased == 4
        expect /dialogs == [])"},
    {"PackDialogs", R"(pref SAVE_GAME_DATA {"starterPackTime":"2027-01-04T13:00:00"}
        menu
        open dialog BuyStarterPackDialog
        expect /texts mentions "Limit times: 00:59:"
        tap BuyStarterPackDialog.OnBuy
        back
        open dialog NoelPackDialog
        tap NoelPackDialog.OnBuy
        back
        create ui/shop/dormant/BuyPoorComboPack1Dialog
        expect /texts mentions "Limit times: 24:59:"
        tap BuyPoorComboPack1Dialog.OnBuy
        create ui/shop/dormant/BuyPoorComboPack2Dialog
        tap BuyPoorComboPack2Dialog.OnBuy
        create ui/shop/dormant/BuyComboPack1Dialog
        tap BuyComboPack1Dialog.OnOK
        create ui/shop/dormant/BuyComboPack2Dialog
        tap BuyComboPack2Dialog.OnBuy
        create ui/shop/dormant/BuyFighterPackDialog
        tap BuyFighterPackDialog.OnBuy
        expect /save/totalIapPurchased == 0)"},
};

// Shows a template without the help of a manager's open call. The kind of screen is found by the
// component that it carries, and each kind has its own way in, so a template of a new kind needs a
// branch here.
void Create(std::string_view path) {
    // Placed under the view manager's object, where the screen becomes part of the running scene.
    Object& made = Instantiate({std::string(path)}, &ViewManager::I().object());
    made.SetActive(true);
    if (View* view = made.Find<View>()) {
        // Nothing else walks this view in, so the steps are made here, in this order: set up,
        // before the entrance, after it.
        view->Setup(nullptr);
        view->PreWalkIn();
        view->WalkedIn();
    } else if (BaseDialog* dialog = made.Find<BaseDialog>()) {
        dialog->Setup(nullptr);
        dialog->WalkIn();
    } else if (PopupBlueprint* draw = made.Find<PopupBlueprint>()) {
        // Shown with an empty argument, since the script just turns a card and leaves.
        draw->Show({});
    } else {
        // The last kind is taken for granted: Get returns a reference and leaves no empty result
        // to test, unlike the Find calls above.
        made.Get<PopupLose3vs3>().Show();
    }
}

// GoogleTest builds a new fixture for each row, so each script gets a Playtest of its own.
class DormantScreen : public testing::TestWithParam<Visit> {
protected:
    // Handles the three commands that belong to this test and hands every other line to Playtest
    // unchanged. Commands are recognized from the first character, so a line must arrive without
    // its indentation.
    void Run(std::string_view line) {
        // Adds the script line to failures reported from inside the call, which would otherwise
        // name just the C++ line.
        SCOPED_TRACE(line);
        // For "mode ARCADE" the blank is at 4, so the argument starts at 5. Without a blank, find
        // returns npos, and npos + 1 wraps round to 0: the argument is then the whole line, and
        // substr stays in range.
        const std::string_view argument = line.substr(line.find(' ') + 1);
        if (line == "menu") {
            // Takes the player's way in: start, press play, wait for MenuView, then one more
            // second before the script goes on. Preferences meant for the start have to be set
            // before this command.
            for (const char* step : {"start", "tap BootGameManager.btnPlay", R"(until /view == "MenuView")", "wait 1"})
                game.Run(step);
        } else if (line.starts_with("mode ")) {
            // The name must be spelled as in the enum, which is why a script says TRANING. For an
            // unknown name value() throws, and the test reports the line.
            GameManager::I().gameMode = ParseEnum<GameMode>(argument).value();
        } else if (line.starts_with("create ")) {
            Create(argument);
            // Gives the new screen half a second before the script's next line taps or reads it.
            game.Run("wait 0.5");
        } else {
            game.Run(line);
        }
    }

    Playtest game;
};

TEST_P(DormantScreen, WorksToItsResult) {
    // Set before the script runs, so that a script can replace them: PopupLose3vs3 puts
    // campaign.target.level back to 0 before its battle.
    for (const char* line : {"pref trove.first 1", "pref isCollectDailyGift 1", "pref campaign.target.level 3"})
        Run(line);
    std::istringstream script(GetParam().script);
    // std::ws skips the line breaks and indentation before each command; without it, "mode " and
    // "create " would not be found at the start of the line. After the last command the stream is
    // at its end, so getline fails and the loop stops. The first line that throws ends the test,
    // since later lines rely on the screen that it should have reached.
    for (std::string line; std::getline(script >> std::ws, line);) ASSERT_NO_THROW(Run(line)) << line;
}

// Turns each row into a test named after its screen, so that one visit can be run by itself with a
// filter.
INSTANTIATE_TEST_SUITE_P(All, DormantScreen, testing::ValuesIn(kVisits),
                         [](const auto& visit) { return visit.param.name; });

}  // namespace
}  // namespace vq
