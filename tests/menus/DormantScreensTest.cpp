/*
 * Opens screens that the usual command cannot reach and checks where their buttons lead and what
 * they offer. Each test brings the game to the menu, sets up the player's progress, and then uses
 * Open to put the screen on the current view's canvas. What follows is read from the view and
 * dialog managers.
 */
#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/Campaign.h"
#include "data/tables/ConfigDataManager.h"
#include "menus/dormant/CharacterItem.h"
#include "menus/dormant/Select3vs3View.h"
#include "menus/dormant/SimplePages.h"
#include "platform/scene/Prefab.h"
#include "platform/storage/Preferences.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/ViewManager.h"
#include "tests/support/GameTest.h"

namespace vq {
namespace {

/// The screens that `open` cannot name.
class DormantScreens : public GameTest {
protected:
    // Does by hand what a change of view would do: it creates the prefab, then calls Setup,
    // PreWalkIn and WalkedIn in that order. The name has to belong to a prefab that carries a
    // `Screen` component.
    template <class Screen>
    Screen& Open(std::string name) {
        Object* canvas = ViewManager::I().CurrentView()->object().Parent();
        auto& screen = Instantiate({"ui/views/" + name}, canvas).Get<Screen>();
        screen.Setup(nullptr);
        screen.PreWalkIn();
        screen.WalkedIn();
        return screen;
    }
};

TEST_F(DormantScreens, TheUnlockPageLeadsToTheArcadeWithOwnedHeroesFirst) {
    Prefs().SetInt("isCollectDailyGift", 1);
    StartToMenu();
    // Unlocked as 5 and then 3, but expected as 3 and then 5: owned heroes are listed by index,
    // not in the order they were won. Hero 0 is owned without being unlocked here.
    ConfigDataManager::Hero(5).setUnlocked();
    ConfigDataManager::Hero(3).setUnlocked();
    Open<UnlockFighterView>("UnlockFighterView").OnOK();
    ASSERT_TRUE(RunUntil([] {
        const View* view = ViewManager::I().CurrentView();
        // The current view is tested for null first, since there may be none while the views
        // change.
        return view && view->viewID == ViewIndex::ArcadeView;
    }));

    std::vector<int> order;
    for (const auto* tile : ViewManager::I().CurrentView()->object().FindAllInChildren<CharacterItem>()) {
        order.push_back(tile->fighterIndex);
    }
    EXPECT_EQ(order, (std::vector{0, 3, 5, 1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(DormantScreens, TheBossListRefusesALockedChapterAndOffersAnOpenOne) {
    Prefs().SetInt("isCollectDailyGift", 1);
    StartToMenu();
    DataManager::I().SetMapCurrent(2);
    auto& screen = Open<Select3vs3View>("Select3vs3View");
    const auto cards = screen.object().FindAllInChildren<Map3vs3ScrollItem>();

    // With the player in chapter 2, counted from 0, that chapter's own team is still refused,
    // while the one before it is open.
    screen.SelectMap(*cards[2]);
    EXPECT_EQ(DialogManager::ShownDialog()->dialogID, DialogIndex::MessageWithOptionDialog);
    // The refusal has to be closed first, or the checks below could still find it in place of the
    // new dialog.
    DialogManager::Hide();

    screen.SelectMap(*cards[1]);
    const GameManager& match = GameManager::I();
    EXPECT_EQ((std::array{match.npc, match.npc2, match.npc3}), Chapters()[1].bossTeam);
    // This is the last level of chapter 1: 1 * 15 + 14 = 29.
    EXPECT_EQ(CampaignSelection::TotalLevelSelected(), 29);
    ASSERT_TRUE(DialogManager::ShownDialog());
    EXPECT_EQ(DialogManager::ShownDialog()->dialogID, DialogIndex::BoosterDialog3vs3);
}

}  // namespace
}  // namespace vq
