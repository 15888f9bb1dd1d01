/*
 * Maps a drawn number to a popup: 0 opens PopupRemoveAds, 1 opens PopupPackMoney, and any other
 * draw opens PackCombo.
 */
#include "shop/offers/RandomSale.h"

#include "data/match/GameManager.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {

BaseDialog* ShowRandomSale() {
    constexpr std::array kOffers{DialogIndex::PopupRemoveAds, DialogIndex::PopupPackMoney};
    const int drawn = GameManager::I().RandomSalePack();
    return DialogManager::Show(InRange(drawn, kOffers) ? kOffers[drawn] : DialogIndex::PackCombo);
}

}  // namespace vq
