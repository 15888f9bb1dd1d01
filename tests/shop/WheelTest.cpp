/*
 * Plays the casino wheel, the free spin after a loss and the sale draw, and compares the prize on
 * show with what the player receives. Most steps are text commands run by Playtest, which set
 * preferences, tap, wait and check the state, while the code in between reads the live objects.
 * The wheel tests read a balance after the wheel has stopped but before it pays, so their waits
 * are tied to the timing of the dialogs. LossWithOutcomes plays whole games of its own and keeps
 * the random source each one ends with.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/player/DataManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"
#include "platform/storage/Preferences.h"
#include "shell/common/RewardCard.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/cards/CardItem2.h"
#include "shop/offers/RandomSale.h"
#include "shop/wheel/PopupFreeSpin.h"
#include "shop/wheel/PrizeWheel.h"
#include "shop/wheel/WheelRules.h"
#include "tools/playtest/PlayJson.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

using enum CurrencyType;

// Finds the balance a prize goes to, so that a test can compare it before and after the payment.
// Any kind without a case is read as spin tickets, so a new kind of prize on the wheel needs its
// own case here.
int Held(const Reward& prize) {
    const DataManager& player = DataManager::I();
    switch (prize.kind) {
        case ZENIE: return player.zeni();
        case GEM: return player.diamond();
        case KEY_EPIC: return player.epickey();
        case KEY_COMMON: return player.commonkey();
        case FRAGMENT: return player.GetFragment(prize.id);
        default: return player.ticket_spin();
    }
}

class Wheel : public testing::Test {
protected:
    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) game.Run(line);
    }

    void ReachMenu(std::string save) {
        // The preferences and the save must be written before "start", as the game begins from
        // them.
        Play({"pref trove.first 1", "pref isCollectDailyGift 1", "pref campaign.target.level 3",
              "pref SAVE_GAME_DATA " + save, "start", "tap BootGameManager.btnPlay", R"(until /view == "MenuView")",
              "wait 1"});
    }

    void ReachWheel(std::string save) {
        ReachMenu(std::move(save));
        Play({"tap MenuView.OnCasino", R"(until /view == "CasinoView")"});
    }

    /// Every other loss brings the offer.
    PopupFreeSpin* LoseUntilOffered() {
        Play({"pref trove.first 1", "pref campaign.target.level 3"});
        // Gives up after 20 losses and answers null. The test of the daily limit relies on this to
        // show that no offer comes.
        for (int fight = 0; fight < 20; ++fight) {
            Play({"battle 1 3", "until /fight/running == true", "debug LoseGame", "wait 20"});
            if (auto* offer = FindActive<PopupFreeSpin>()) return offer;
        }
        return nullptr;
    }

    Playtest game;
};

TEST(WheelRules, CoinsGemsAndThePriceGrowWithTheChapter) {
    std::vector<int> amounts;
    for (const CasinoRewardConfig& segment : WheelTableAt(3)) amounts.push_back(segment.prize.amount);
    // The price of 8750 is 1.75 times the 5000 coins that a spin costs in the next test. Amounts
    // are whole numbers, as the 87 gems show.
    EXPECT_THAT(amounts, testing::ElementsAre(3500, 1, 5250, 17500, 7000, 87, 12250, 1));
    EXPECT_EQ(CoinSpinPrice(3), 8750);
}

TEST_F(Wheel, PaysThePrizeUnderThePointer) {
    ReachWheel("{}");
    for (int spin = 0; spin < 12; ++spin) {
        // Brings the balance to exactly one spin's price, taking coins away if an earlier prize
        // left more. That is why it must read 0 after the tap.
        DataManager::I().AddZeni(5000 - DataManager::I().zeni(), DataManager::kCheat);
        Play({"tap CasinoView.FreeSpin", "expect /save/zeni == 0", "wait 5.8"});
        // The wheel has stopped by now, but the prize is not yet in the balance. If it were
        // already paid, the difference below would be 0.
        const Reward shown = WheelTableAt(0)[FindActive<PrizeWheel>()->SegmentUnderPointer()].prize;
        const int before = Held(shown);
        Play({"wait 4", "back", "wait 2", "expect /dialogs == []"});
        EXPECT_EQ(Held(shown) - before, shown.amount);
    }
    Play({R"(expect /events has {"name":"spend_virtual_currency","params":{"location":"CasinoView"}})"});
}

TEST_F(Wheel, LeavingTheGameInMidSpinKeepsThePrize) {
    ReachWheel(R"({"zeni":5000})");
    Play({"tap CasinoView.FreeSpin", "wait 2", "restart"});
    const auto save = game.State("/save");
    // The spin used up the 5000 coins, so what these balances hold after the restart is the prize.
    EXPECT_GT(int(save["zeni"]) + int(save["diamond"]) + int(save["ticket_spin"]), 0);
}

TEST_F(Wheel, TenDrawsGiveTenPrizes) {
    ReachWheel(R"({"diamond":450})");
    Play({"tap CasinoView.SpinByGem", "expect /save/diamond == 0", R"(expect /dialogs == ["PopupShowReward"])"});
    // The popup is left before any card is tapped, and all ten prizes must still be paid, with one
    // event for each.
    DialogManager::Hide();
    Play({"wait 3"});
    int prizes = 0;
    for (const auto& event : game.State("/events")) prizes += event["name"] == "earn_virtual_currency";
    EXPECT_EQ(prizes, 10);
}

TEST_F(Wheel, TheFreeSpinAfterALossPaysItsTopmostTileOnce) {
    PopupFreeSpin* offer = LoseUntilOffered();
    ASSERT_TRUE(offer);
    // The skipped video leaves the count at 0/5 and gives no spin, while the rewarded one raises
    // it to 1. The two attempts to go back come while the wheel turns, and may neither lose the
    // prize nor pay it twice.
    Play({"ads skip", "tap PopupFreeSpin.OnSpineVideo", "wait 3", R"(expect /texts has "0/5")", "ads reward",
          "tap PopupFreeSpin.OnSpineVideo", "until /prefs/remaining.freespin == 1", "back",
          "tap PopupFreeSpin.OnBack within 0", "wait 5.7"});
    // No pointer is asked here: the winning tile is the one that stands highest once the wheel
    // rests.
    const auto height = [](const Ref<CardItem2>& tile) { return tile->object().Position().y; };
    const Reward shown = *std::ranges::max(offer->cardItem, {}, height)->object().Get<RewardCard>().reward;
    const int before = Held(shown);
    Play({"wait 8", R"(expect /active lacks "PopupFreeSpin")", R"(expect /active has "PopupLose")"});
    EXPECT_EQ(Held(shown) - before, shown.amount);
}

TEST_F(Wheel, TheFreeSpinRefusesItsVideoWhileItCloses) {
    PopupFreeSpin* offer = LoseUntilOffered();
    ASSERT_TRUE(offer);
    Play({"back"});
    // Called directly and not by a tap, so the refusal has to come from the method and not from a
    // button that is out of reach.
    offer->OnSpineVideo();
    Play({"wait 8", R"(expect /active has "PopupLose")"});
    EXPECT_EQ(Prefs().GetInt("remaining.freespin"), 0);
}

TEST_F(Wheel, TheFreeSpinEndsWithTheDaysFifthVideoAndIsBackTheNextDay) {
    // Four videos are already used, so the single one watched here is the fifth and last.
    Play({"pref remaining.freespin 4"});
    ASSERT_TRUE(LoseUntilOffered());
    Play({"tap PopupFreeSpin.OnSpineVideo", R"(until /texts has "5/5")", "wait 15"});
    EXPECT_FALSE(LoseUntilOffered());
    // The count must be back at 0 before the next losses, as the offer depends on it.
    Play({"restart +25", "tap BootGameManager.btnPlay", "until /prefs/remaining.freespin == 0"});
    EXPECT_TRUE(LoseUntilOffered());
}

/// What a loss at 1-3 brings with the console's outcomes set so (-1: as drawn), and where it leaves the rule source.
struct LossWithOutcomes {
    LossWithOutcomes(int offer, int prize) {
        // The game lives only as long as this constructor. The results are copied into the fields,
        // so several losses can be compared after their games have ended.
        Playtest game;
        const std::vector<std::string> lines{"pref trove.first 1",
                                             "pref campaign.target.level 3",
                                             "start",
                                             fmt::format("debug FreeSpinOffer {}", offer),
                                             fmt::format("debug FreeSpinPrize {}", prize),
                                             "battle 1 3",
                                             "until /fight/running == true",
                                             "enemy still",
                                             "debug LoseGame",
                                             "tap PopupRevive.OnNoThank",
                                             "wait 7"};
        for (const std::string& line : lines) game.Run(line);
        offered = FindActive<PopupFreeSpin>() != nullptr;
        if (offered) {
            game.Run("tap PopupFreeSpin.OnSpineVideo");
            game.Wait(6);
            // Read after 6 seconds, when the wheel has stopped. Without an offer the segment stays
            // -1.
            segment = FindActive<PrizeWheel>()->SegmentUnderPointer();
        }
        game.Wait(10);
        // Copied at the very end, when the loss and any spin have taken all their draws.
        rules = Random();
    }

    bool offered = false;
    int segment = -1;
    RandomSource rules;

    /// The same draws behind them, as far as a few more draws tell.
    bool DrewAsMuchAs(LossWithOutcomes other) {
        for (int draw = 0; draw < 4; ++draw) {
            if (rules.Range(0, 1 << 30) != other.rules.Range(0, 1 << 30)) return false;
        }
        return true;
    }
};

// The console's outcomes replace what the draws give, after the draws: set to what was drawn anyway, they leave the
// rule source exactly where the draws alone leave it.
TEST(FreeSpinOutcomes, ReplaceWhatTheDrawsGiveAndLeaveTheDrawsTaken) {
    LossWithOutcomes drawn(-1, -1);
    // Sets the outcome to what chance had already decided. The result must not change, and the
    // source must stand where it stood without the setting.
    LossWithOutcomes same(drawn.offered ? 1 : 0, -1);
    EXPECT_EQ(same.offered, drawn.offered);
    EXPECT_TRUE(same.DrewAsMuchAs(drawn));
    EXPECT_NE(LossWithOutcomes(drawn.offered ? 0 : 1, -1).offered, drawn.offered);

    LossWithOutcomes spun(1, -1);
    ASSERT_TRUE(spun.offered);
    LossWithOutcomes sameSegment(1, spun.segment);
    EXPECT_EQ(sameSegment.segment, spun.segment);
    EXPECT_TRUE(sameSegment.DrewAsMuchAs(spun));
    // The wheel has eight segments, so the one after 7 is 0.
    const int other = (spun.segment + 1) % 8;
    EXPECT_EQ(LossWithOutcomes(1, other).segment, other);
}

TEST_F(Wheel, TheSaleDrawOpensEachOfItsOffers) {
    ReachMenu("{}");
    std::set<DialogIndex> opened;
    for (int draw = 0; draw < 60; ++draw) {
        opened.insert(ShowRandomSale()->dialogID);
        Play({"back", "expect /dialogs == []"});
    }
    // The set keeps each dialog once and sorted, so the expected list follows the order of
    // DialogIndex and not the order of the draws.
    EXPECT_THAT(opened,
                testing::ElementsAre(DialogIndex::PopupRemoveAds, DialogIndex::PopupPackMoney, DialogIndex::PackCombo));
}

}  // namespace
}  // namespace vq
