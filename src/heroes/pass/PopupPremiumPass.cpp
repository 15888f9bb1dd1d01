/*
 * Handles the offer of the premium track. Buying records the pass first, then hides the dialog,
 * and last messages the current screen, where BattlePassView answers with its success popup.
 */
#include "heroes/pass/PopupPremiumPass.h"

#include "data/ScreenLink.h"
#include "data/player/DataManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/store/Purchases.h"

namespace vq {

VQ_COMPONENT(PopupPremiumPass);

void PopupPremiumPass::describe(Schema<PopupPremiumPass>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(btnBuy, txtCost);
    VQ_HANDLERS(OnBuy, OnBack);
}

void PopupPremiumPass::OnBuy() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    CountOffer();
    // Recorded before the dialog goes, so a redraw on closing already finds the pass bought.
    DataManager::I().OnBuyBattlePass();
    DialogManager::Hide();
    SendToCurrentScreen("OnBuySuccessed");
}

}  // namespace vq
