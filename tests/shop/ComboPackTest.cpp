/*
 * Buys a combo and switches its object off before its own pack dialog has come up, to prove that
 * the goods are still paid, and paid once. The balances are read before the purchase, then
 * compared right after the switch-off and again when all dialogs are closed.
 */
#include "data/player/DataManager.h"
#include "platform/storage/Preferences.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/offers/OfferParams.h"
#include "shop/offers/PopupCombo.h"
#include "shop/offers/PopupPackCombo.h"
#include "tests/support/GameTest.h"

namespace vq {
namespace {

constexpr int kTwoHeroes = 4;  ///< Heroes 1 and 4, with 80000 coins and 1500 gems.

class ComboPack : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Prefs().SetInt("isCollectDailyGift", 1);
        StartToMenu();
    }

    static DialogIndex Shown() {
        const BaseDialog* shown = DialogManager::ShownDialog();
        return shown ? shown->dialogID : DialogIndex::None;
    }
};

TEST_F(ComboPack, SwitchedOffBeforeItsPackDialogTheComboPaysTheGoodsOnce) {
    DataManager& player = DataManager::I();
    const int coins = player.zeni(), gems = player.diamond();
    auto& combo = dynamic_cast<PopupCombo&>(
        *DialogManager::Show(DialogIndex::PackCombo, std::make_shared<PopupComboParams>(kTwoHeroes)));
    combo.popups.at(kTwoHeroes)->OnBuy();
    ASSERT_EQ(Shown(), DialogIndex::PopupUnlock);

    // No step runs between this and the checks, so the payment has to happen during the switch-off
    // itself.
    combo.object().SetActive(false);
    EXPECT_EQ(player.zeni(), coins + 80000);
    EXPECT_EQ(player.diamond(), gems + 1500);

    // The celebrations still close one after the other, and nothing is paid again.
    for (int closing = 0; closing < 4 && Shown() != DialogIndex::None; ++closing) {
        // The next celebration needs a moment to open after each Hide. The limit of four rounds
        // ends the loop even if a dialog keeps coming back, and the check for None then fails.
        DialogManager::Hide();
        Run(1);
    }
    EXPECT_EQ(Shown(), DialogIndex::None);
    EXPECT_EQ(player.zeni(), coins + 80000);
    EXPECT_EQ(player.diamond(), gems + 1500);
    // A debt left open could be paid later on top of the right balances, so both currencies must
    // owe nothing.
    EXPECT_EQ(player.OwingOf(CurrencyType::ZENIE) + player.OwingOf(CurrencyType::GEM), 0);
}

}  // namespace
}  // namespace vq
