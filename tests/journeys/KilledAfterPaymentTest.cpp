// Whatever moment the game is killed after a player pays or earns, the restart has all of it or none of it.

#include <gmock/gmock.h>

#include "tests/support/KilledAfterTap.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

const PaidAction kMenus[] = {
    {"EnergyForGems",
     {"pref life 10", R"(pref SAVE_GAME_DATA {"diamond":99})", ScenarioPart("quiet-menu"),
      "tap TopUIMenu.OnShowTicket"},
     {"tap PopupLife.OnGem"},
     3},
    {"EnergyForAVideo",
     {"pref life 10", ScenarioPart("quiet-menu"), "tap TopUIMenu.OnShowTicket"},
     {"tap PopupLife.OnFree"},
     8},
    {"CoinsForATicket",
     {R"(pref SAVE_GAME_DATA {"ticket_spin":1})", ScenarioPart("shop"), "tap PopupIAP.toggles[2]"},
     {"tap TabCoins.ExchangeTicket"},
     4},
    {"CoinsForAVideo", {ScenarioPart("shop"), "tap PopupIAP.toggles[2]"}, {"tap TabCoins.btnFreeCoinVideo"}, 8},
    {"GemsForAVideo", {ScenarioPart("shop")}, {"tap TabGems.btnFreeGemVideo"}, 8},
    {"RewardDialogBonus",
     {ScenarioPart("shop"), "tap TabGems.btnFreeGemVideo", "until /save/diamond == 50"},
     {"tap BuyZeniDialog.btnVideo"},
     8},
};

INSTANTIATE_TEST_SUITE_P(Menus, KilledAfterTapTest, testing::ValuesIn(kMenus), NameOfAction());

/// Every pack of the coins and gems pages, with gems enough for the dearest.
std::vector<PaidAction> CurrencyPacks() {
    constexpr int kCoinPacks = 4;
    constexpr int kGemPacks = 5;
    std::vector<PaidAction> packs;
    packs.reserve(kCoinPacks + kGemPacks);
    for (int pack = 0; pack < kCoinPacks; ++pack) {
        packs.push_back({fmt::format("CoinPack{}", pack),
                         {R"(pref SAVE_GAME_DATA {"diamond":3000})", ScenarioPart("shop"), "tap PopupIAP.toggles[2]"},
                         {fmt::format("tap TabCoins.OnBuyCoin({})", pack)},
                         4});
    }
    for (int pack = 1; pack <= kGemPacks; ++pack) {
        packs.push_back({fmt::format("GemPack{}", pack),
                         {ScenarioPart("shop")},
                         {fmt::format("tap TabGems.btnGemPack{}", pack)},
                         4});
    }
    return packs;
}

INSTANTIATE_TEST_SUITE_P(Shop, KilledAfterTapTest, testing::ValuesIn(CurrencyPacks()), NameOfAction());

/// What the clock keeps through a kill: the lines up to it, how many hours later the game is started again, and
/// what must hold then.
struct KilledClock {
    std::string name;
    std::vector<std::string> played;
    float hoursLater;
    std::string expected;

    friend void PrintTo(const KilledClock& row, std::ostream* out) { *out << row.name; }
};

const KilledClock kClock[] = {
    // Toward the online gifts, which open after 240 s of play.
    {"PlayTime", {ScenarioPart("quiet-menu"), "wait 200"}, 0, "/prefs/time_get_online_reward >= 198"},
    // How a phone ends a game that went into the background.
    {"PlayTimeInTheBackground",
     {ScenarioPart("quiet-menu"), "wait 200", "focus off"},
     0,
     "/prefs/time_get_online_reward >= 199"},
    // Forty points come back in two hours, so the five of the fee are back by then.
    {"FeeFromFullEnergy",
     {ScenarioPart("quiet-menu"), "tap MenuView.OnStartGame", "tap SelectLevelGroup.levelNodes[0]",
      "tap BoosterDialog.OnNext"},
     2,
     "/prefs/life == 100"},
};

class KilledClockTest : public testing::TestWithParam<KilledClock> {};

TEST_P(KilledClockTest, LosesNoTime) {
    const KilledClock& row = GetParam();
    Playtest game;
    for (const std::string& line : row.played) game.Run(line);
    game.Run(fmt::format("restart killed +{}", row.hoursLater));
    game.Run("expect " + row.expected);
}

INSTANTIATE_TEST_SUITE_P(Clock, KilledClockTest, testing::ValuesIn(kClock), NameOfAction());

}  // namespace
}  // namespace vq
