/*
 * Shows the player's currencies and refreshes them on item changes while the bar is enabled. It
 * also writes the positions of its counters into the dialog host as targets for flying rewards.
 * Several bars can be active, and the one enabled last sets the targets; when a bar is disabled,
 * one that is still active registers its own again.
 */
#include "menus/widgets/TopUIMenu.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {

VQ_COMPONENT(TopUIMenu);

void TopUIMenu::describe(Schema<TopUIMenu>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(txtCoin, txtGem, txtTicket, txtTicketSpin, vtCoin, vtGem, vtTicket, vtDogtag, objX2, tfCoin);
    VQ_HANDLERS(OnShowCoinPacks, OnShowGemPacks, OnShowTicket, OnShowTicketSpin);
}

void TopUIMenu::OnEnable() {
    DataManager::I().OnItemChange.Subscribe(this, &TopUIMenu::OnRefreshItem);
    OnRefreshItem();
    RegisterFlyTargets();
}

void TopUIMenu::OnDisable() {
    // Uses Find and a null check in place of I(), so the bar can also be disabled when there is no
    // manager left to unsubscribe from.
    if (DataManager* data = DataManager::Find()) data->OnItemChange.Unsubscribe(this);
    // A dialog's bar hands the targets back to the screen's.
    const TopUIMenu* remaining = FindActive<TopUIMenu>();
    // The dialog host is checked as well, since RegisterFlyTargets reaches it through I().
    if (remaining && DialogManager::Find()) remaining->RegisterFlyTargets();
}

void TopUIMenu::OnRefreshItem() {
    const DataManager& data = DataManager::I();
    SetActive(objX2, GameManager::I().isHasX2Gem());
    if (txtCoin) txtCoin->SetText(ToText(data.zeni()));
    if (txtGem) txtGem->SetText(ToText(data.diamond()));
    if (txtTicketSpin) txtTicketSpin->SetText(ToText(data.ticket_spin()));
    if (txtTicket) {
        txtTicket->SetText(Format("{0}/{1}", CurrentUser::main().lifeSystem.LifeCurrent(), LifeSystemTask::MaxLife));
    }
}

// The positions are copied as they are now, so a bar that moves later has to register again. A
// counter that this bar lacks leaves the previous target in place.
void TopUIMenu::RegisterFlyTargets() const {
    DialogManager& dialogs = DialogManager::I();
    if (vtCoin) dialogs.vtTargetCoin = vtCoin->Position();
    if (vtGem) dialogs.vtTargetDiamond = vtGem->Position();
    if (vtTicket) dialogs.vtTargetTicketSpin = vtTicket->Position();
    if (vtDogtag) dialogs.vtTargetDogtag = vtDogtag->Position();
}

void TopUIMenu::OnShowCoinPacks() {
    PlayClick();
    OpenShop(ShopPanel::COINS);
}

void TopUIMenu::OnShowGemPacks() {
    PlayClick();
    OpenShop(ShopPanel::GEMS);
}

void TopUIMenu::OnShowTicket() {
    PlayClick();
    DialogManager::Show(DialogIndex::PopupLife);
}

void TopUIMenu::OnShowTicketSpin() {
    PlayClick();
    DialogManager::Show(DialogIndex::PopupTicketSpin);
}

}  // namespace vq
