/*
 * Wins a level, takes the multiplied prize and switches the popup off before it has finished,
 * checking that the coins are paid in full all the same.
 */
#include <gmock/gmock.h>

#include "data/player/DataManager.h"
#include "match/results/PopupWin.h"
#include "platform/scene/Object.h"
#include "shell/services/AdsManager.h"
#include "tests/support/KilledAfterTap.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

// A first win of 1-4 shows 2100 coins, or 4200 for a video.
TEST(WinPopup, SwitchedOffAfterTheVideoItHasPaidTheMultipliedCoins) {
    Playtest game;
    for (const std::string& line : {ScenarioPart("quiet-menu"), std::string("battle 1 4"), ScenarioPart("win-fight")}) {
        game.Run(line);
    }
    game.Run(R"(expect /texts has "2100")");
    // Read while the popup is already up, so the difference below is only what the button pays:
    // 4200 in all, not on top of 2100.
    const int before = DataManager::I().zeni();
    AdsManager::I().TestAPK = true;
    game.Run("tap PopupWin.OnX2");
    game.Run(R"(expect /texts lacks "2100")");
    FindActive<PopupWin>()->object().SetActive(false);
    game.Wait(3);
    EXPECT_EQ(DataManager::I().zeni() - before, 4200);
    // Nothing may be left as a debt either, or the prize could be paid again later.
    EXPECT_EQ(DataManager::I().OwingOf(CurrencyType::ZENIE), 0);
}

}  // namespace
}  // namespace vq
