/*
 * Checks the refusals of levelling, ranking up and unlocking a hero, the label of a campaign
 * requirement, and two popups that show heroes. The refusal cases write amounts straight into the
 * live save and the preferences, call the growth functions and compare what is left. The popup
 * cases go through the dialog manager and let time run. All but the label test start the game to
 * its menu first, since they use its data and dialogs.
 */
#include "heroes/HeroGrowth.h"

#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/dormant/PopupBlueprint.h"
#include "heroes/ranks/RankParams.h"
#include "platform/scene/Prefab.h"
#include "platform/storage/Preferences.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"
#include "tests/support/GameTest.h"

namespace vq {
namespace {

using HeroesTest = GameTest;
using enum Refusal::Reason;

// Where a row lacks two things, the reason shows which is checked first: 1 fragment with 499 coins
// is refused for fragments, while 2 fragments with 499 coins is refused for coins.
TEST_F(HeroesTest, OneShortOfAnyPriceSpendsNothing) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas given to it can capture nothing.
        std::optional<Refusal> (*attempt)();
        int progress, fragments, coins, gems, tickets, stones;
        Refusal::Reason reason;
    };
    const auto levelUp = [] { return TryLevelUp(0); };
    const auto rankUp = [] { return TryRankUp(0); };
    const auto byFragments = [] { return TryUnlock(5, CurrencyType::FRAGMENT); };
    const Case cases[]{
        {"fragments before coins", levelUp, 0, 1, 499, 0, 0, 0, Fragments},
        {"coins", levelUp, 0, 2, 499, 0, 0, 0, Coins},
        {"gems before stones", rankUp, 0, 0, 0, 199, 0, 4, Gems},
        {"stones", rankUp, 0, 0, 0, 200, 0, 4, Stones},
        {"campaign", byFragments, 4, 10, 0, 0, 0, 0, Campaign},
        {"unlock fragments", byFragments, 5, 9, 0, 0, 0, 0, Fragments},
        {"unlock gems", [] { return TryUnlock(5, CurrencyType::GEM); }, 0, 0, 0, 149, 0, 0, Gems},
        {"tickets", [] { return TryUnlock(2, CurrencyType::TICKET_SPIN); }, 0, 0, 0, 0, 9, 0, Tickets},
        {"owned already", [] { return TryUnlock(0, CurrencyType::GEM); }, 0, 0, 0, 999, 0, 0, NothingToGain},
    };
    StartToMenu();
    // A reference, so the amounts set for each row land in the live save.
    GameSaveData& save = DataManager::I().saveData;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().SetInt("campaign.target.level", c.progress);
        for (const char* key : {"hero_0", "hero_5"}) Prefs().SetInt(key, c.fragments);
        // Pairs the two lists by position, so both must keep the same order.
        std::tie(save.zeni, save.diamond, save.ticket_spin, save.stones[0]) =
            std::tie(c.coins, c.gems, c.tickets, c.stones);
        // A copy, since a reference would compare equal to itself whatever was spent.
        const GameSaveData before = save;

        const auto refusal = c.attempt();

        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->reason, c.reason);
        EXPECT_TRUE(save == before);
        // Fragments are set through the preferences, so they get a check beside that of the save:
        // with 1 each, the two heroes must still hold 2.
        EXPECT_EQ(DataManager::I().GetFragment(0) + DataManager::I().GetFragment(5), 2 * c.fragments);
    }
}

// Levels count from zero: 14 is the fifteenth of chapter 1, and 30 the first of chapter 3.
TEST_F(HeroesTest, RequirementsCountFifteenLevelsToAChapter) {
    EXPECT_EQ(RequirementLabel(14), "1.15");
    EXPECT_EQ(RequirementLabel(30), "3.1");
}

TEST_F(HeroesTest, CelebrationOnlyShowsItsHeroOrHidesOnlyItself) {
    StartToMenu();
    const BaseDialog* beneath = ShowMessage("Hello");
    // Without parameters there is no hero to show, so the dialog beneath must be on top again.
    DialogManager::Show(DialogIndex::PopupUnlock);
    EXPECT_EQ(DialogManager::ShownDialog(), beneath);

    // Its giver hands the hero out; the celebration gives nothing.
    ASSERT_NE(DialogManager::Show(DialogIndex::PopupUnlock, std::make_shared<PopupUnlockParams>(4)), nullptr);
    Run(1);
    EXPECT_FALSE(ConfigDataManager::Hero(4).getUnlocked());
}

TEST_F(HeroesTest, BlueprintDrawTurnsOneCardOfARealHeroAndCloses) {
    StartToMenu();
    const int heroes = Count(ConfigDataManager::configHeroData().records);
    // Every hero starts from the same count, so the last check holds whichever one is drawn.
    for (int hero = 0; hero < heroes; ++hero) DataManager::I().AddFragment(hero, 12, DataManager::kCheat);
    for (int draw = 0; draw < 6; ++draw) {
        Object& holder = Instantiate(Prefab{"ui/Popup/PopupBlueprint"}, &DialogManager::I().object());
        const Ref<PopupBlueprint> popup = &holder.Get<PopupBlueprint>();
        bool isClosed = false;
        popup->Show({&DialogManager::I(), [&] { isClosed = true; }});
        popup->OpenCard(0);
        // The second card must stay shut, leaving one reward.
        popup->OpenCard(1);
        ASSERT_EQ(Count(popup->rewardItems), 1);
        const int drawn = popup->rewardItems[0].id;
        ASSERT_LT(drawn, heroes);

        // It closes by itself, unless it has a locked hero to offer.
        EXPECT_EQ(RunUntil([&] { return isClosed; }, 3), ConfigDataManager::Hero(drawn).getUnlocked());
        // A locked hero's offer keeps the popup open past the three seconds, so it is answered
        // here.
        if (!isClosed) popup->OnUnlockCharacter();
        // The reference turns empty once the popup is destroyed, so this waits for both the
        // callback and the removal.
        EXPECT_TRUE(RunUntil([&] { return isClosed && !popup; }, 1));
        EXPECT_EQ(DataManager::I().GetFragment(drawn), 12);
    }
}

}  // namespace
}  // namespace vq
