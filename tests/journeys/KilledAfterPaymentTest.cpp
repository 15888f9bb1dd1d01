// Whatever moment the game is killed after a player pays or earns, the restart has all of it or none of it.

#include <gmock/gmock.h>

#include "tests/support/KilledAfterTap.h"

namespace vq {
namespace {

class KilledAfterPaymentTest : public testing::TestWithParam<PaidAction> {};

TEST_P(KilledAfterPaymentTest, KeepsAllOrNothing) {
    ExpectAllOrNothingWhenKilled(GetParam());
}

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
    {"CoinsForGems",
     {R"(pref SAVE_GAME_DATA {"diamond":399})", ScenarioPart("shop"), "tap PopupIAP.toggles[2]"},
     {"tap TabCoins.OnBuyCoin(0)"},
     4},
    {"GemPack", {ScenarioPart("shop")}, {"tap TabGems.btnGemPack2"}, 4},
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

INSTANTIATE_TEST_SUITE_P(Menus, KilledAfterPaymentTest, testing::ValuesIn(kMenus), NameOfAction());

}  // namespace
}  // namespace vq
