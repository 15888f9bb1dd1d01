// Whatever moment the game is killed after cards are bought or earned, the restart has every card or none of them.

#include <gmock/gmock.h>

#include "tests/support/KilledAfterTap.h"

namespace vq {
namespace {

/// The shop's chest page, with so much in the save record.
std::vector<std::string> ChestPage(const std::string& save) {
    return {"pref SAVE_GAME_DATA " + save, ScenarioPart("shop"), "tap PopupIAP.toggles[3]"};
}

/// The epic chest's free opening comes round three days after the first start.
const std::vector<std::string> kEpicChestDue{
    ScenarioPart("quiet-menu"),      "restart +73",          "tap BootGameManager.btnPlay", "tap BuyZeniDialog.OnOK",
    "tap OnlineAndFreeDialog.Close", "open dialog PopupIAP", "tap PopupIAP.toggles[3]",
};

/// Gems open the common chest only while its free opening is not due.
std::vector<std::string> CommonChestWaiting() {
    std::vector<std::string> lines = ChestPage(R"({"diamond":100})");
    lines.insert(lines.end(), {"tap TabChestCommon.OnOpenFree", "until /dialogs has \"PopupShowReward\"",
                               "tap PopupShowReward.btnClose"});
    return lines;
}

const PaidAction kChests[] = {
    {"CommonChestForAVideo", ChestPage("{}"), {"tap TabChestCommon.OnOpenFree"}, 8},
    {"CommonChestInItsGuide",
     {"pref trove.first 1", "pref isCollectDailyGift 1", "pref campaign.target.level 1",
      "pref storymode.level.1.dif.0.map0 1", "pref MenuToChest 1", "start", "tap BootGameManager.btnPlay",
      "until /prefs/MenuToChest == 2", "tap MenuView.OnShowChest"},
     {"tap TabChestCommon.OnOpenFree"},
     5},
    {"CommonChestForAKey", ChestPage(R"({"commonkey":1})"), {"tap TabChestCommon.OnOpenKey"}, 5},
    {"CommonChestForGems", CommonChestWaiting(), {"tap TabChestCommon.OnOpenGem"}, 5},
    {"EpicChestForFree", kEpicChestDue, {"tap TabChestEpic.OnOpenFree"}, 5},
    {"EpicChestForAKey", ChestPage(R"({"epickey":1})"), {"tap TabChestEpic.OnOpenKey"}, 5},
    {"EpicChestForGems", ChestPage(R"({"diamond":400})"), {"tap TabChestEpic.OnOpenGem"}, 5},
    {"TenEpicChests", ChestPage(R"({"diamond":3600})"), {"tap TabChestEpic.OnOpenGemx10"}, 5},
};

/// The bonus card is offered once the last of the chest's cards has turned.
std::vector<std::string> BonusCardOffered() {
    std::vector<std::string> lines = ChestPage(R"({"commonkey":1})");
    lines.insert(lines.end(),
                 {"tap TabChestCommon.OnOpenKey", "tap PopupShowReward.btnNextCard", "tap PopupShowReward.btnNextCard",
                  "until /buttons mentions \"PopupShowReward.OnVideoAds\""});
    return lines;
}

/// After the first win over the first chapter's last boss, the lucky pick deals gems, stones and fragments, in an order
/// that the seed decides: the cards are picked by what they show.
const std::vector<std::string> kLuckyPick{
    "pref trove.first 1", "pref campaign.target.level 14",  "battle 1 15", "until /fight/running == true",
    "debug WinGame",      "until /texts has \"No thanks\"",
};

std::vector<std::string> LuckyPickAfterTheFreeOne() {
    std::vector<std::string> lines = kLuckyPick;
    lines.insert(lines.end(), {"tap text:GEMS x30", "until /dialogs == [\"BuyZeniDialog\"]", "wait 3", "back",
                               "until /dialogs == []"});
    return lines;
}

const PaidAction kCards[] = {
    {"BonusCardForAVideo", BonusCardOffered(), {"tap PopupShowReward.OnVideoAds"}, 8},
    {"TenDrawsOfTheWheel",
     {R"(pref SAVE_GAME_DATA {"diamond":450})", ScenarioPart("wheel")},
     {"tap CasinoView.SpinByGem"},
     5},
    // A full bar from an earlier fight opens its bundle after a win that earns no new star. The kills begin as the
    // chest leaves the bar, when the choice has owed its coins.
    {"StarBundle",
     {"pref trove.first 1", "pref isCollectDailyGift 1", "pref campaign.target.level 4",
      "pref campaign.complete.level.3.dif.0.map0 1", "pref campaign.star.level.3.dif.0.map0.st0 1",
      "pref campaign.star.level.3.dif.0.map0.st1 1", "pref campaign.star.level.3.dif.0.map0.st2 1",
      "pref campaign.starreward 15", "battle 1 4", ScenarioPart("win-fight"), "tap PopupWin.OnNoThank"},
     {"until /active has \"FxClaimStarReward\""},
     6},
    // The free pick spends nothing, so before the mend a kill ahead of its card only looked like no pick at all.
    {"LuckyCardForFree", kLuckyPick, {"tap text:Best prize"}, 5},
    {"LuckyCardForAVideo", LuckyPickAfterTheFreeOne(), {"tap text:Best prize"}, 8},
};

INSTANTIATE_TEST_SUITE_P(Chests, KilledAfterTapTest, testing::ValuesIn(kChests), NameOfAction());
INSTANTIATE_TEST_SUITE_P(Cards, KilledAfterTapTest, testing::ValuesIn(kCards), NameOfAction());

}  // namespace
}  // namespace vq
