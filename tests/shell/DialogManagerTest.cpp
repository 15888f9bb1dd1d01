/*
 * Checks the stack of dialogs in DialogManager and the payment of rewards that dialogs hold. The
 * fixture replaces the templates of three dialogs with a bare NotingDialog, which counts its
 * walk-ins and runs actions that a test plants in its setup or walk-out. Rewards become an Owed,
 * which is paid at once by PayOff, or piece by piece through flying icons by PayOffFrom. Later
 * tests compare the player's holdings before and after, and have to let time run for the pieces to
 * land.
 */
#include "data/player/DataManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"
#include "shell/common/Owed.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/MessageDialogs.h"
#include "shell/language/PopupLanguage.h"
#include "skills/interface/Fx_ClampItem.h"
#include "tests/support/GameTest.h"

namespace vq {
namespace {

using testing::ElementsAre;

// Any three dialogs would do; their own content is never loaded here.
constexpr DialogIndex kA = DialogIndex::PopupLife, kB = DialogIndex::PackCombo, kC = DialogIndex::PopupRankup;

class NotingDialog : public BaseDialog {
public:
    void Setup(std::shared_ptr<DialogParams>) override { inSetup(); }
    void WalkIn() override { ++walkIns; }
    void WalkOut() override { inWalkOut(); }
    bool IsTutorial() override { return isLesson; }

    Action inSetup;
    Action inWalkOut;
    int walkIns = 0;
    bool isLesson = false;
};
VQ_COMPONENT(NotingDialog);

class DialogManagerTest : public GameTest {
protected:
    // The templates have to be in place before the first Show builds a dialog from them.
    DialogManagerTest() {
        for (DialogIndex dialog : {kA, kB, kC}) {
            AddContent(fmt::format("ui/dialogs/{}.xml", TemplateName(dialog)), "<Object><NotingDialog/></Object>");
        }
        StartToTitle();
    }

    // The cast to a reference throws if the dialog is not the noting one, so a template that was
    // not replaced shows up at once.
    static NotingDialog& Show(DialogIndex dialog) { return dynamic_cast<NotingDialog&>(*DialogManager::Show(dialog)); }

    static std::vector<DialogIndex> Stack() {
        std::vector<DialogIndex> shown;
        for (const Ref<BaseDialog>& dialog : DialogManager::I().Stack()) shown.push_back(dialog->dialogID);
        return shown;
    }
};

TEST_F(DialogManagerTest, OnlyTheTopHidesAndWhatItUncoversWalksInAgain) {
    NotingDialog &a = Show(kA), &b = Show(kB);
    // Only the top dialog may be hidden by name. This call leaves the stack alone and just logs
    // three lines.
    DialogManager::Hide(&a);
    const std::deque<Log::Line>& log = Shared<Log>().recent;
    // Guards the indexing below, which counts back three lines from the end.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 3].text, "[DialogManager] Hide wrong dialog!!!");
    EXPECT_EQ(log[log.size() - 2].text, "Current dialog: PackCombo");
    EXPECT_EQ(log.back().text, "Hide dialog: PopupLife");
    // While the top dialog is a tutorial, a plain Hide does nothing.
    b.isLesson = true;
    DialogManager::Hide();
    EXPECT_THAT(Stack(), ElementsAre(kA, kB));

    b.isLesson = false;
    int afterHides = 0;
    DialogManager::I().hideAction = {&a, [&] { ++afterHides; }};
    DialogManager::Hide();
    // Once when it was shown and once when hiding the other dialog uncovered it.
    EXPECT_EQ(a.walkIns, 2);
    DialogManager::Hide();
    EXPECT_EQ(afterHides, 1);
    // The last dialog remains the current one even when closed; whether it is open is told by
    // isShow.
    EXPECT_EQ(DialogManager::CurrentDialog(), &a);
    EXPECT_FALSE(a.isShow);
}

TEST_F(DialogManagerTest, TheBackActionClosesAnOpenTooltipAlone) {
    NotingDialog& a = Show(kA);
    DialogManager::I().ShowToolTip({}, "Title", "Info", nullptr, 5);
    // The first Hide is spent on the tooltip, so the dialog needs a second one.
    DialogManager::Hide();
    EXPECT_TRUE(a.isShow);
    EXPECT_FALSE(DialogManager::I().IsCloseToolTip()) << "it was closed";
    DialogManager::Hide();
    EXPECT_FALSE(a.isShow);
}

TEST_F(DialogManagerTest, InactiveDialogsLeaveTheStack) {
    NotingDialog& a = Show(kA);
    Show(kB);
    // Showing the dialog that is already on top does not stack it twice: a single Hide is enough
    // to get back to the first.
    Show(kB);
    DialogManager::Hide();
    EXPECT_THAT(Stack(), ElementsAre(kA));
    // Switched off directly and not through Hide, it still drops out, and the dialog below is
    // current again.
    Show(kC).object().SetActive(false);
    EXPECT_THAT(Stack(), ElementsAre(kA));
    EXPECT_EQ(DialogManager::CurrentDialog(), &a);
}

TEST_F(DialogManagerTest, AClosingDialogMayShowAnotherOrItself) {
    NotingDialog& a = Show(kA);
    // The dialog is shown again in the middle of its own closing, and the showing must win: it
    // ends up open and has walked in twice.
    a.onClose.SubscribeOnce(&a, [] { Show(kA); });
    DialogManager::Hide();
    EXPECT_THAT(Stack(), ElementsAre(kA));
    EXPECT_TRUE(a.isShow);
    EXPECT_EQ(a.walkIns, 2);

    // The new dialog arrives while the old one is leaving, and the old one alone must go.
    a.inWalkOut = {&a, [] { Show(kB); }};
    DialogManager::Hide();
    EXPECT_THAT(Stack(), ElementsAre(kB));
}

TEST_F(DialogManagerTest, HidingFromSetupHidesThatDialogAndNotTheOneBelow) {
    // This first showing only creates the dialog. Show reuses the same object later, so the action
    // planted in it runs during the second showing.
    NotingDialog& b = Show(kB);
    DialogManager::Hide();
    b.inSetup = {&b, [] { DialogManager::Hide(); }};
    Show(kA);
    // Hide is called while this Show is still at work. If the dialog were not on the stack by
    // then, the one below would be hidden in its place.
    Show(kB);
    EXPECT_THAT(Stack(), ElementsAre(kA));
    EXPECT_FALSE(b.isShow);
}

TEST_F(DialogManagerTest, AnOptionRunsAfterTheCloseActionAndIsForgottenByTheNextShowing) {
    std::string order;
    BaseDialog& dialog = *ShowOption("Go?", "Go", {&host, [&] { order += "option "; }});
    dialog.onClose.Set(&host, [&] { order += "close "; });
    dialog.object().SendMessage("OnOption");
    // The same dialog is shown again without an option. Its close action is still set, so the
    // second tap adds "close " alone.
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, std::make_shared<MessageDialogParams>());
    dialog.object().SendMessage("OnOption");
    EXPECT_EQ(order, "close option close ");
}

TEST_F(DialogManagerTest, TheLanguagePopupClosesBeforeTheDialogAndStoresItsChoice) {
    int closings = 0;
    Show(kA);
    DialogManager::I().ShowPopupLanguage({&host, [&] { ++closings; }});
    // The popup lies over the dialog, so the back key closes it and leaves the dialog on the
    // stack.
    PressBack();
    EXPECT_THAT(Stack(), ElementsAre(kA));
    EXPECT_EQ(closings, 1);
    DialogManager::I().ShowPopupLanguage(nullptr);
    FindActive<PopupLanguage>()->OnSelectLang(1);
    EXPECT_EQ(Shared<Localization>().Language(), "VietNam");
    // What is stored is not the index 1 that was picked but the number of the language.
    EXPECT_EQ(Prefs().GetInt("language"), 39);
}

TEST_F(DialogManagerTest, AClaimIsCreditedPieceByPiece) {
    // A claim is split into at most ten pieces, and the last takes the remainder: 123 gives nine
    // of 12, which is 108, and one of 15. An amount of 3 gives three pieces of 1; zero or less
    // gives none.
    const std::pair<int, std::vector<int>> cases[]{
        {123, {12, 12, 12, 12, 12, 12, 12, 12, 12, 15}}, {3, {1, 1, 1}}, {0, {}}, {-5, {}}};
    for (const auto& [value, expected] : cases) {
        std::vector<int> shares;
        int held = DataManager::I().zeni(), endings = 0;
        const auto note = [&] {
            shares.push_back(DataManager::I().zeni() - held);
            held = DataManager::I().zeni();
        };
        Reward::Coins(value).Owe("test").PayOffFrom({}, {&host, note}, {&host, [&] { ++endings; }});
        Run(2);
        EXPECT_EQ(shares, expected);
        // The closing action runs once for a real amount and not at all when there is nothing to
        // pay.
        EXPECT_EQ(endings, value > 0);
    }
}

TEST_F(DialogManagerTest, AQuitCreditsWhatIsInFlightAndWhatClosingDialogsStillPay) {
    const int before = DataManager::I().diamond();
    Show(kA).onClose.Set(&host, [] { Reward::Gems(20).Owe("test").PayOffFrom({}); });
    Reward::Gems(123).Owe("test").PayOffFrom({});
    // Waits for the first piece to land, so that the quit comes with part of the gems paid and
    // part in the air.
    ASSERT_TRUE(RunUntil([&] { return DataManager::I().diamond() > before; }));
    host.Quit();
    // No time runs after the quit, so the rest of the 123 and the 20 from the closing dialog must
    // both be credited within it.
    EXPECT_EQ(DataManager::I().diamond(), before + 143);
}

TEST_F(DialogManagerTest, AClosingDialogPaysWhatItHoldsButLetsFlyingGoodsLand) {
    DataManager& player = DataManager::I();
    const int coins = player.zeni(), gems = player.diamond();
    NotingDialog& dialog = Show(kA);
    const Owed landed = Reward::Coins(10).Owe("test"), held = Reward::Coins(40).Owe("test");
    const Owed flying = Reward::Gems(30).Owe("test");
    // The dialog gets copies, which share their state with the originals: paying one here also
    // settles it for the dialog.
    dialog.Hold({landed, held, flying});
    landed.PayOff();
    flying.PayOffFrom({});
    // Of the three, only the 40 is paid by closing. The 10 has been paid before, and the 30 is on
    // its way and must not be paid twice.
    DialogManager::Hide(&dialog);
    EXPECT_EQ(player.zeni(), coins + 50) << "the held coins are paid as the dialog closes, the landed ones once";
    EXPECT_EQ(player.diamond(), gems) << "the gems are still in the air";
    EXPECT_TRUE(flying.IsFlying());
    Run(2);
    EXPECT_EQ(player.diamond(), gems + 30);
    EXPECT_FALSE(flying.IsFlying());

    // A dialog shown again pays what its last showing held before it shows anything else.
    const Owed left = Reward::Coins(5).Owe("test");
    Show(kA).Hold(left);
    Show(kA);
    EXPECT_EQ(player.zeni(), coins + 55);
}

TEST_F(DialogManagerTest, GoodsWhoseIconsAreGoneBeforeTheyLandAreLeftToTheClosingDialog) {
    DataManager& player = DataManager::I();
    const int gems = player.diamond();
    NotingDialog& dialog = Show(kA);
    const Owed goods = Reward::Gems(30).Owe("test");
    dialog.Hold(goods);
    goods.PayOffFrom({});
    ASSERT_TRUE(goods.IsFlying());
    for (Component* component : ActiveComponents()) {
        // With its icons gone nothing can land any more, so the goods must count as held again or
        // they would be lost.
        if (auto* icon = dynamic_cast<Fx_ClampItem*>(component)) icon->object().Destroy();
    }
    Step();
    EXPECT_FALSE(goods.IsFlying()) << "nothing of it is in the air any more";
    DialogManager::Hide(&dialog);
    EXPECT_EQ(player.diamond(), gems + 30);
}

TEST_F(DialogManagerTest, EveryKindOfRewardReachesItsHolding) {
    const DataManager& player = DataManager::I();
    // Each reward is paired with the reading it should raise. For fragments and stones the first
    // number says which kind and the second how many.
    const std::pair<Reward, std::function<int()>> cases[]{
        {Reward::Coins(70), [&] { return player.zeni(); }},
        {Reward::Gems(7), [&] { return player.diamond(); }},
        {Reward::Fragments(3, 5), [&] { return player.GetFragment(3); }},
        {Reward::Stones(6, 2), [&] { return player.GetStone(6); }},
        {{CurrencyType::KEY_COMMON, 3}, [&] { return player.commonkey(); }},
        {{CurrencyType::KEY_EPIC, 4}, [&] { return player.epickey(); }},
        {{CurrencyType::TICKET_SPIN, 11}, [&] { return player.ticket_spin(); }},
    };
    for (const auto& [reward, holding] : cases) {
        const int before = holding();
        reward.Owe("test").PayOffFrom({});
        Run(2);
        EXPECT_EQ(holding() - before, reward.amount) << reward.Name();
        EXPECT_TRUE(reward.Icon().Find()) << reward.Name();
    }
}

}  // namespace

}  // namespace vq
