/*
 * Gives coins in three ways: for gems, for a video and for a wheel ticket. Each ends in a reward
 * dialog, and the two that cost something spend it just before the coins are owed. A player short
 * of gems is led to the gems page, and one without a ticket to the wheel. The video's state is
 * read from its countdown on every update.
 */
#include "shop/store/TabCoins.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "match/battle/InGameManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/rewards/RewardDialogParams.h"
#include "shop/store/PopupIAP.h"

namespace vq {
namespace {

constexpr int kCoinsPerVideo = 5000;
constexpr int kCoinsPerTicket = 8000;
constexpr const char* kSource = "TabCoins";

// The count is fixed before the first Hide, as the stack changes while the loop runs: with two
// dialogs open it hides three times.
void CloseAllDialogs() {
    // One more than there are: the booster's purchase brings the pre-fight dialog back as it closes.
    for (int left = Count(DialogManager::I().Stack()) + 1; left > 0; --left)
        DialogManager::Hide(DialogManager::ShownDialog());
}

}  // namespace

VQ_COMPONENT(TabCoins);

void TabCoins::describe(Schema<TabCoins>& schema) {
    schema.Base<CurrencyPage>();
    VQ_FIELDS(coinsPack, costGem, txtCoins, txtCost, btnFreeCoinVideo, popup);
    VQ_HANDLERS(OnBuyCoin, OnFreeCoinVideo, ExchangeTicket);
}

void TabCoins::OnEnable() {
    // The two amounts and the two texts of a pack share one index, and at throws if another list
    // is shorter than coinsPack.
    for (int i = 0; i < Count(coinsPack); ++i) {
        txtCoins.at(i)->SetText(ToText(coinsPack[i]));
        txtCost.at(i)->SetText(ToText(costGem.at(i)));
    }
    // Sets the video button now, so that it does not show an old state until the next update.
    Update();
}

void TabCoins::Update() {
    ShowFreeVideo(CurrentUser::main()._freeCoinVideoSchedule, ToUpper(Localize("Spin.Free")));
}

void TabCoins::OnBuyCoin(int idPack) {
    DataManager& player = DataManager::I();
    // A balance equal to the cost is enough. The at here also checks idPack for the plain index
    // into costGem below.
    if (player.diamond() < costGem.at(idPack)) {
        PlayClick();
        ShowNotEnough(CurrencyType::GEM, {this, [this] { popup->GoTo(ShopPanel::GEMS); }});
        return;
    }
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    player.SpendDiamond(costGem[idPack], kSource);
    // Coin rewards leave isX2 at its default of false, so bought coins come without the offer of a
    // video.
    ShowReward(BuyZeniDialogParams(coinsPack[idPack], kSource));
}

void TabCoins::OnFreeCoinVideo() {
    CountdownTask& wait = CurrentUser::main()._freeCoinVideoSchedule;
    AudioManager::I().PlaySound(wait.IsCountDown() ? MenuSoundIndex::CLICK : MenuSoundIndex::CHOOSE);
    // During the wait the button can still be pressed, but it only clicks.
    if (!wait.IsCountDown()) PlayFreeVideo("IAPCoin", wait, BuyZeniDialogParams(kCoinsPerVideo, kSource));
}

void TabCoins::ExchangeTicket() {
    DataManager& player = DataManager::I();
    // Checked before the spending below, so the exchange goes on only with at least one ticket in
    // hand.
    if (player.ticket_spin() < 1) {
        PlayClick();
        ShowOption(Localize("Heroes.NotiValue", Localize("Heroes.TicketSpin")), Localize("Heroes.Go"),
                   {this, &TabCoins::GoToWheel});
        return;
    }
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    player.SpendTicketSpin(1, kSource);
    ShowReward(BuyZeniDialogParams(kCoinsPerTicket, kSource));
}

void TabCoins::GoToWheel() {
    // The prompt that calls this is still closing.
    After(0, [] {
        // This closes the shop as well, so the lambda captures nothing of the page.
        CloseAllDialogs();
        InGameManager* battle = InGameManager::Find();
        // Outside a battle a change of view is enough. In one, the wheel is first set as the
        // menu's view, and the battle then changes the scene.
        if (!battle) return SwitchBehindVeil(ViewIndex::CasinoView);
        GameManager::I().ClearToMenu(ViewIndex::CasinoView, nullptr);
        battle->ChangeScene();
    });
}

}  // namespace vq
