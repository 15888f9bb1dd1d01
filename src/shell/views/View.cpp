/*
 * Gives screens their shared behaviour: language updates, the back key and shortcuts to the shop.
 * WalkedIn and WalkedOut work as a pair, one starting to follow the language and the other
 * stopping.
 */
#include "shell/views/View.h"

#include "data/time/CurrentUser.h"
#include "platform/scene/Schema.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/veils/GlobalGUI.h"

namespace vq {

VQ_COMPONENT(View);
VQ_COMPONENT(EmptyView);

void View::describe(Schema<View>& schema) {
    schema.Base<LocalizedPanel>();
    VQ_FIELDS(objX2);
    VQ_HANDLERS(OnBack, OnShowChest, OnShowPacks, OnShowGemPacks, OnShowCoinPacks, OnShowTicket);
}

void View::Setup(std::shared_ptr<ViewParams>) {
    // The sale objects are shown only while its countdown runs, as checked at setup.
    if (!objX2.empty()) SetActive(objX2, CurrentUser::main()._X2SuperSaleSchedule.IsCounDown());
}

void View::WalkedIn() {
    FollowLanguage();
    // Lifts the veil last, after the language is being followed.
    GlobalGUI::I().loadUIView->EndLoadView();
}

void View::WalkedOut() {
    StopFollowingLanguage();
}

void View::OnBackKey() {
    // An open panel uses up the key press, so OnBack runs only when there was none to close.
    if (!CloseOpenPanel()) OnBack();
}

void View::OnShowChest() {
    OpenShop(ShopPanel::CHEST);
}

void View::OnShowPacks() {
    OpenShop(ShopPanel::PACKS);
}

void View::OnShowGemPacks() {
    OpenShop(ShopPanel::GEMS);
}

void View::OnShowCoinPacks() {
    OpenShop(ShopPanel::COINS);
}

void View::OnShowTicket() {
    PlayClick();
    DialogManager::Show(DialogIndex::PopupLife);
}

}  // namespace vq
