// Whatever moment the game is killed after a spin, a pack, an offer or a booster, the restart has all of it or none.

#include <gmock/gmock.h>

#include "tests/support/KilledAfterTap.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

/// The wheel turns for 5.5 s and pauses for 0.5 s before its prize flies.
constexpr float kWheelSeconds = 9;

// Segments of the free spin after a lost fight, clockwise from the top.
constexpr int kFirstHerosFragments = 1;  ///< Three of them.
constexpr int kCommonKey = 3;

/// Lost at 1-7, where the draw after the fight offers the free spin, and the spin lands on `prize`: both outcomes are
/// set once their draws are taken, so the rules draw as they would.
std::vector<std::string> LostToTheFreeSpin(int prize) {
    return {ScenarioPart("quiet-menu"),
            "debug FreeSpinOffer 1",
            fmt::format("debug FreeSpinPrize {}", prize),
            "battle 1 7",
            "until /fight/running == true",
            "wait 0.5",
            "debug LoseGame",
            "until /active has \"PopupFreeSpin\" within 30"};
}

/// The same, after a first spin for the common key and a replay.
std::vector<std::string> LostToTheFreeSpinAgain(int prize) {
    std::vector<std::string> lines = LostToTheFreeSpin(kCommonKey);
    lines.insert(lines.end(),
                 {"tap PopupFreeSpin.OnSpineVideo", "until /dialogs == [\"BuyZeniDialog\"]", "wait 3", "back",
                  "until /active has \"PopupLose\"", "tap PopupLose.OnReplay", "tap BoosterDialog.OnNext",
                  "until /fight/running == true within 60", "wait 2", fmt::format("debug FreeSpinPrize {}", prize),
                  "debug LoseGame", "until /active has \"PopupFreeSpin\" within 30"});
    return lines;
}

const PaidAction kSpins[] = {
    {"WheelForCoins",
     {R"(pref SAVE_GAME_DATA {"zeni":5000})", ScenarioPart("wheel")},
     {"tap CasinoView.FreeSpin"},
     kWheelSeconds},
    {"WheelForFree", {ScenarioPart("wheel")}, {"tap CasinoView.FreeSpin2"}, kWheelSeconds},
    {"WheelForAVideo", {ScenarioPart("wheel")}, {"tap CasinoView.AdsSpin"}, kWheelSeconds},
    {"FeaturedHeroForTickets",
     {R"(pref SAVE_GAME_DATA {"ticket_spin":10})", ScenarioPart("wheel")},
     {"tap CasinoView.UnlockFeatured"},
     4},
    // Lost where the draw after the fight offers the free spin. Its prize, a key, is paid as its dialog opens; the
    // lose popup, with counters of its own, follows two seconds later.
    {"FreeSpinAfterALostFight",
     LostToTheFreeSpin(kCommonKey),
     {"tap PopupFreeSpin.OnSpineVideo"},
     6.8f,
     false,
     {"expect /save/commonkey == 1"}},
    // The second free spin of this path lands on hero fragments, which a card shows as it turns.
    {"FreeSpinForAHeroCard",
     LostToTheFreeSpinAgain(kFirstHerosFragments),
     {"tap PopupFreeSpin.OnSpineVideo"},
     7.5f,
     false,
     {R"(expect /dialogs == ["PopupShowCardHero"])", R"(expect /texts has "Tavri")", "expect /prefs/hero_0 == 3"}},
    {"TicketSpinOffer", {ScenarioPart("wheel"), "tap TopUIMenu.OnShowTicketSpin"}, {"tap PopupTicketSpin.OnBuy"}, 4},
    // The roulette runs for about eleven seconds.
    {"TalentRoulette",
     {R"(pref SAVE_GAME_DATA {"zeni":1250})", ScenarioPart("talent-slots"), "tap MenuView.OnTalent"},
     {"tap PopupTalent.btnUpgrade"},
     14},
};

INSTANTIATE_TEST_SUITE_P(Spins, KilledAfterTapTest, testing::ValuesIn(kSpins), NameOfAction());

/// The pack dialog credits its contents after half a second, and they fly.
constexpr float kPackSeconds = 4;

const PaidAction kPacksPage[] = {
    {"ChapterPack", {ScenarioPart("shop"), "tap PopupIAP.toggles[0]"}, {"tap TabPacks.OnBuyPackKey(0)"}, kPackSeconds},
    {"SupplyPack", {ScenarioPart("shop"), "tap PopupIAP.toggles[0]"}, {"tap TabPacks.btnPackGem"}, kPackSeconds},
    {"RemoveAdsPack",
     {ScenarioPart("shop"), "tap PopupIAP.toggles[0]"},
     {"tap TabPacks.btnPackRemoveAds"},
     kPackSeconds},
};

INSTANTIATE_TEST_SUITE_P(PacksPage, KilledAfterTapTest, testing::ValuesIn(kPacksPage), NameOfAction());

/// The sale that greets a player on the way into the main menu, with all that the sale draw leaves out set first.
std::vector<std::string> GreetedBySale(std::vector<std::string> leftOut, const std::string& offer) {
    leftOut.insert(leftOut.end(), {"pref trove.first 1", "pref isCollectDailyGift 1", "pref campaign.target.level 6",
                                   "start", "tap BootGameManager.btnPlay", "until /dialogs == [\"" + offer + "\"]"});
    return leftOut;
}

/// The combo dialog from the main menu, with only this pack left on its pages.
std::vector<std::string> OnlyComboLeft(int pack) {
    return {ScenarioPart("all-combos-taken"), fmt::format("pref combo.pack{} 0", pack), ScenarioPart("quiet-menu"),
            "tap MenuView.OnShowSaleHero"};
}

PaidAction Combo(int pack, int heroes) {
    PaidAction row{fmt::format("ComboPack{}", pack), OnlyComboLeft(pack), {"tap PopupPackCombo.OnBuy"}, kPackSeconds};
    for (int hero = 0; hero < heroes; ++hero) row.finish.push_back("tap PopupUnlock.btnBack");
    row.finish.insert(row.finish.end(), {"tap BuyPackDialog.OnCollect", "wait 3"});
    return row;
}

/// Pack 6 with its second hero, Imarai, owned already: that hero comes as its 25 fragments, on a card.
PaidAction ComboWithAnOwnedHero() {
    PaidAction row = Combo(6, 1);
    row.name = "ComboPack6WithAnOwnedHero";
    row.setUp.insert(row.setUp.begin(), "pref imaraiunlock 1");
    row.finish.insert(row.finish.begin() + 1, {"until /prefs/hero_10 == 25", "tap PopupShowCardHero.OnBack"});
    return row;
}

const PaidAction kOffers[] = {
    {"RemoveAdsOffer",
     GreetedBySale({ScenarioPart("all-combos-taken"), "pref OnBuyPackGem 4"}, "PopupRemoveAds"),
     {"tap PopupRemoveAds.OnBuyPackRemoveAds"},
     kPackSeconds},
    {"SupplyOffer",
     GreetedBySale({ScenarioPart("all-combos-taken"), "pref OnBuyPackRemoveAds 1"}, "PopupPackMoney"),
     {"tap PopupPackMoney.OnBuyPackRemoveAds"},
     kPackSeconds},
    // A hero or two, each with a celebration to close, and then the goods.
    Combo(0, 1),
    Combo(1, 1),
    Combo(2, 1),
    Combo(3, 1),
    Combo(4, 2),
    Combo(5, 0),
    Combo(6, 2),
    Combo(7, 1),
    Combo(8, 0),
    Combo(9, 0),
    Combo(10, 0),
    ComboWithAnOwnedHero(),
};

INSTANTIATE_TEST_SUITE_P(Offers, KilledAfterTapTest, testing::ValuesIn(kOffers), NameOfAction());

/// One booster, bought on the way into a campaign fight.
struct BoosterPurchase {
    std::string name;
    int booster;         ///< By `BoosterType`.
    std::string button;  ///< Of the purchase dialog.
    std::string key;     ///< Where it is kept until the fight.

    friend void PrintTo(const BoosterPurchase& purchase, std::ostream* out) { *out << purchase.name; }
};

const BoosterPurchase kBoosters[] = {
    {"DamageForGems", 0, "OnGem", "booster.power"}, {"HpForGems", 1, "OnGem", "booster.hp"},
    {"KiForGems", 2, "OnGem", "booster.ki"},        {"DamageForAVideo", 0, "OnVideo", "booster.power"},
    {"HpForAVideo", 1, "OnVideo", "booster.hp"},    {"KiForAVideo", 2, "OnVideo", "booster.ki"},
};

std::vector<std::string> ToTheBoosters() {
    return {R"(pref SAVE_GAME_DATA {"diamond":99})", ScenarioPart("quiet-menu"), "tap MenuView.OnStartGame",
            "tap SelectLevelGroup.levelNodes[0]"};
}

PaidAction Bought(const BoosterPurchase& purchase) {
    std::vector<std::string> setUp = ToTheBoosters();
    setUp.push_back(fmt::format("tap BoosterDialog.AdsBoost({})", purchase.booster));
    return {purchase.name, setUp, {"tap BuyBoosterDialog." + purchase.button}, 8};
}

class KilledAfterBoosterTest : public testing::TestWithParam<BoosterPurchase> {};

TEST_P(KilledAfterBoosterTest, KeepsAllOrNothing) {
    ExpectAllOrNothingWhenKilled(Bought(GetParam()));
}

// The booster is not a balance that the comparison could miss: it must be there after a kill, and it must be
// spent by the fight that uses it.
TEST_P(KilledAfterBoosterTest, IsArmedAfterAKillUntilTheFight) {
    const BoosterPurchase& purchase = GetParam();
    const std::string armed = fmt::format("/buttons omits \"AdsBoost({})\"", purchase.booster);
    Playtest game;
    for (const std::string& line : Bought(purchase).setUp) game.Run(line);
    game.Run("tap BuyBoosterDialog." + purchase.button);
    game.Run("until /dialogs == [\"BoosterDialog\"]");
    game.Run("restart killed");
    game.Run("tap BootGameManager.btnPlay");
    game.Run("until /view == \"MenuView\"");
    game.Run("tap MenuView.OnStartGame");
    game.Run("tap SelectLevelGroup.levelNodes[0]");
    game.Run("until " + armed);
    game.Run("tap BoosterDialog.OnNext");
    game.Run("until /fight/running == true within 60");
    game.Run(fmt::format("expect /prefs/{} == null", purchase.key));
}

INSTANTIATE_TEST_SUITE_P(Boosters, KilledAfterBoosterTest, testing::ValuesIn(kBoosters),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vq
