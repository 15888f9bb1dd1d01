/*
 * Checks that the reward dialogs grant what they owe once, whether they are covered, replaced,
 * tapped early or closed. Parameters only describe a reward: Deal turns a bundle into the cards
 * the reveal opens with, and Owe turns a pack into what ShowPack takes. Grants arrive over several
 * steps, so the tests wait for an exact total or let time pass, and then compare the player's
 * balances. The long summary test also checks the layout of the tiles at several screen shapes.
 */
#include "data/player/DataManager.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Object.h"
#include "shell/common/Prompts.h"
#include "shell/common/RewardCard.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"
#include "shop/cards/CardItem2.h"
#include "shop/cards/PopupShowReward.h"
#include "shop/rewards/BuyPackDialogParams.h"
#include "shop/rewards/BuyZeniDialog.h"
#include "shop/rewards/RewardDialogParams.h"
#include "tests/support/GameTest.h"

namespace vq {
namespace {

// Only dealing a bundle makes what the card reveal opens with, and only a purchase's owing what the pack dialog does.
static_assert(!std::is_base_of_v<DialogParams, RewardParams> && !std::is_default_constructible_v<DealtCards>);
static_assert(!std::is_base_of_v<DialogParams, BuyPackDialogParams>);

class RewardDialogs : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartToMenu();
        AdsManager::I().TestAPK = true;
    }

    static DataManager& Player() { return DataManager::I(); }

    /// Three cards of 5 fragments each, for heroes 1, 2 and 3.
    static PopupShowReward& OpenThreeCards() {
        RewardParams bundle;
        bundle.listData = {{1, 5}, {2, 5}, {3, 5}};
        return dynamic_cast<PopupShowReward&>(*DialogManager::Show(DialogIndex::PopupShowReward, bundle.Deal()));
    }

    static int Fragments() { return Player().GetFragment(1) + Player().GetFragment(2) + Player().GetFragment(3); }
    bool FragmentsReach(int count) {
        // Waits at most 5 seconds for the exact total. A grant that jumps past the number never
        // matches, so paying too much fails here as well.
        return RunUntil([count] { return Fragments() == count; }, 5);
    }
    void Idle() {
        // The condition never holds, so this lets the full 3 seconds pass, long enough for a late
        // or repeated grant to show.
        RunUntil([] { return false; }, 3);
    }

    /// Taps for the next card, each step, until `shown` appears.
    bool TapOnUntilShown(PopupShowReward& popup, const Object& shown) {
        return RunUntil(
            [&] {
                popup.OnNextCard();
                return shown.IsActive();
            },
            60);
    }

    // The message lies on top of the open dialog and is hidden again, so the dialog below is shown
    // a second time without being opened anew.
    static void CoverAndUncover() {
        ShowMessage("Cover");
        DialogManager::Hide();
    }
};

TEST_F(RewardDialogs, UncoveringGrantsNothingAgain) {
    ShowReward(EpicKeyDialogParams(2, "Test"));
    CoverAndUncover();
    EXPECT_EQ(Player().epickey(), 2);

    OpenThreeCards();
    // Only the first card has been granted when the popup is covered. The total must stay at 5,
    // which rules out both a second grant and a next card without a tap.
    ASSERT_TRUE(FragmentsReach(5));
    CoverAndUncover();
    Idle();
    EXPECT_EQ(Fragments(), 5);
}

TEST_F(RewardDialogs, EverySixthOfferTriples) {
    std::vector<int> paid;
    for (int offer = 0; offer < 7; ++offer) {
        ShowReward(StoneDialogParams(0, 1, "Test"));  // Offers nothing, and so does not count.
        // Read before the dialog opens, so the difference holds the 10 keys themselves as well as
        // the extra: 20 when doubled, 30 when tripled.
        const int before = Player().commonkey();
        dynamic_cast<BuyZeniDialog&>(*ShowReward(CommonKeyDialogParams(10, "Test"))).OnX2Rward();
        paid.push_back(Player().commonkey() - before);
        DialogManager::Hide();
    }
    // Only the sixth key offer triples and the seventh is back to double. If the stone dialogs
    // counted too, the sixth offer would fall in the third round.
    EXPECT_EQ(paid, (std::vector{20, 20, 20, 20, 20, 30, 20}));
}

TEST_F(RewardDialogs, ATapOnATurningCardDoesNothingAndTheVideoAddsOneCopy) {
    PopupShowReward& popup = OpenThreeCards();
    for (int granted : {5, 10, 15}) {
        ASSERT_TRUE(FragmentsReach(granted));
        // The first tap starts the next step of the reveal and the second falls into the turn.
        // Neither may grant anything at once, so the total is still the old one.
        popup.OnNextCard();
        popup.OnNextCard();
        EXPECT_EQ(Fragments(), granted);
    }
    // The video adds a copy of one card: 15 + 5 = 20. The tap and the Close that follow must not
    // add to it.
    popup.OnVideoAds();
    ASSERT_TRUE(FragmentsReach(20));
    popup.OnNextCard();
    popup.Close();
    Idle();
    EXPECT_EQ(Fragments(), 20);
}

TEST_F(RewardDialogs, EveryCardIsGrantedOnceWheneverThePopupIsLeft) {
    int expected = 0;
    for (float seconds : {0.0f, 1.3f, 3.0f}) {  // The chest is shut; a card turns; a card shows.
        OpenThreeCards();
        RunUntil([] { return false; }, seconds);
        // Opening the second popup leaves the first at the same stage, and Hide then leaves the
        // second. Each owes 15 fragments, so a round adds 30 and the totals are 30, 60 and 90.
        OpenThreeCards();
        RunUntil([] { return false; }, seconds);
        DialogManager::Hide();
        Idle();
        EXPECT_EQ(Fragments(), expected += 30) << seconds;
    }
}

TEST_F(RewardDialogs, TheSummaryOfTheLongestDealShowsEveryCardOnATileOfItsOwnAtEveryShape) {
    // The longest deal: the wheel's ten prizes, and the bonus card of the video.
    RewardParams bundle;
    for (int prize = 1; prize <= 10; ++prize) {
        CardData& card = bundle.listData.emplace_back();
        // Prizes 3, 6 and 9 are gems (30, 60, 90) and the others coins (1000 to 10000). No two of
        // the ten are alike, so a tile that is swapped or missing shows in the comparison.
        prize % 3 == 0 ? card.OnSetGemValue(10 * prize) : card.OnSetCoinValue(1000 * prize);
    }
    // The test keeps its own hold on the cards. The popup adds the bonus card to this same deal,
    // which is why eleven are read from it later.
    const std::shared_ptr<DealtCards> cards = bundle.Deal();
    auto& popup = dynamic_cast<PopupShowReward&>(*DialogManager::Show(DialogIndex::PopupShowReward, cards));
    const Object& offer = *popup.object().FindChild("video");
    ASSERT_TRUE(TapOnUntilShown(popup, offer));
    popup.OnVideoAds();
    const Object& summary = *popup.object().FindChild("summary");
    ASSERT_TRUE(TapOnUntilShown(popup, summary));
    Run(2);  // The tiles pop in.

    const auto kindAndAmount = [](const Reward& card) {
        return fmt::format("{} x{}", static_cast<int>(card.kind), card.amount);
    };
    std::vector<std::string> dealt;
    for (const Owed& card : cards->Cards()) dealt.push_back(kindAndAmount(card.Content()));
    ASSERT_EQ(dealt.size(), 11u);
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{960, 720}, Vec2{2400, 1080}}) {
        // The tiles are already laid out when the screen changes, so they have to be arranged
        // again within the one step that follows.
        host.SetScreenSize(screen);
        Step();
        const Rect whole = summary.FindInParents<Canvas>()->object().WorldRect();
        const Rect banner = summary.FindChild("banner")->WorldRect();
        const Rect collect = summary.FindChild("collect")->WorldRect();
        std::vector<std::string> shown;
        std::vector<Rect> tiles;
        for (const CardItem2* tile : summary.FindAllInChildren<CardItem2>()) {
            const Object& object = tile->object();
            // Tiles that are switched off or shrunk to nothing are not visible and do not count as
            // shown.
            if (!object.IsActive() || object.WorldScale().x <= 0) continue;
            shown.push_back(kindAndAmount(object.Get<RewardCard>().reward.value()));
            const Rect card = object.WorldRect(), name = object.FindChild("name")->WorldRect();
            // The name may reach beyond the card, so a tile takes up the smallest box around both.
            tiles.push_back({{std::min(card.min.x, name.min.x), std::min(card.min.y, name.min.y)},
                             {std::max(card.max.x, name.max.x), std::max(card.max.y, name.max.y)}});
        }
        // The order counts too: tiles must appear in the order in which the cards were dealt.
        EXPECT_EQ(shown, dealt) << screen.x;
        for (size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_TRUE(whole.Contains(tiles[i].min) && whole.Contains(tiles[i].max)) << screen.x << " tile " << i;
            EXPECT_FALSE(tiles[i].Overlaps(banner) || tiles[i].Overlaps(collect)) << screen.x << " tile " << i;
            // Comparing only with earlier tiles tests each pair once.
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(tiles[i].Overlaps(tiles[j])) << screen.x << " tiles " << j << i;
        }
    }
}

TEST_F(RewardDialogs, APackThatIsReplacedWithinItsDelayIsCreditedOnce) {
    // No step runs before the second pack replaces this one, so its 7 gems are still due. They
    // must be credited all the same: 7 + 100 = 107.
    ShowPack(BuyPackDialogParams::OnGetValue("Test", 7, 0).Owe());
    ShowPack(BuyPackDialogParams::OnGetValue("Test", 100, 0).Owe());
    CoverAndUncover();
    Idle();
    EXPECT_EQ(Player().diamond(), 107);
}

TEST_F(RewardDialogs, WithoutParametersNothingIsShownOrGranted) {
    // A dialog with real parameters comes first. If a later one reused them, the key count would
    // rise above 2.
    ShowReward(EpicKeyDialogParams(2, "Test"));
    DialogManager::Hide();
    for (DialogIndex dialog : {DialogIndex::BuyZeniDialog, DialogIndex::PopupShowReward, DialogIndex::PopupBuyPacks}) {
        EXPECT_FALSE(DialogManager::Show(dialog)->object().IsActive());
    }
    EXPECT_EQ(Player().epickey(), 2);
}

TEST(PackContents, LaterChaptersShareTheLastPackAndEmptyEntriesAreLeftOut) {
    const std::vector<Reward> last{
        {CurrencyType::KEY_EPIC, 50}, Reward::Stones(6, 25), Reward::Gems(20000), {CurrencyType::FREE_REVIVAL, 50}};
    // Chapter -1 gets the same pack as 6 and 9, so a chapter below the range does not fail either.
    for (int chapter : {-1, 6, 9}) EXPECT_EQ(BuyPackDialogParams::OnGetPackKey("", chapter).listData, last) << chapter;
    EXPECT_TRUE(BuyPackDialogParams::OnGetValue("", 0, 0).listData.empty());
    // Ids and amounts are matched by position: scroll 1 has the amount 0 and is dropped, scroll 4
    // with 7 stays.
    EXPECT_EQ(BuyPackDialogParams::OnGetValueScroll("", {1, 4}, {0, 7}).listData, std::vector{Reward::Stones(4, 7)});
}

}  // namespace
}  // namespace vq
