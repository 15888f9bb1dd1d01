/*
 * Shows the fragments held against the number needed, and offers the ways to get more. Setup takes
 * all it shows from the params, apart from the chest note, which depends on the player's timer and
 * keys. Both leads close this dialog before they open the next place.
 */
#include "heroes/roster/MessageShopViewDialog.h"

#include "data/player/DataManager.h"
#include "data/time/CurrentUser.h"
#include "heroes/roster/MessageShopViewDialogParams.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/Params.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {

namespace {

// One of three is enough: the common chest's countdown is not running, or the player holds a key
// of either kind.
bool CanOpenChest() {
    const DataManager& player = DataManager::I();
    return !CurrentUser::main()._CommonChestSchedule.IsCounDown() || player.commonkey() > 0 || player.epickey() > 0;
}

}  // namespace

VQ_COMPONENT(MessageShopViewDialog);

void MessageShopViewDialog::describe(Schema<MessageShopViewDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(msg, txtValue, imgProgress, objChestNote, btnBack, btnOK, btnConvert);
    VQ_HANDLERS(OnOpenChest, OnOpenConvert, OnBack);
}

void MessageShopViewDialog::Setup(std::shared_ptr<DialogParams> params) {
    const auto shortage = ParamsAs<MessageShopViewDialogParams>(params);
    if (!shortage) return DialogManager::Hide(this);
    const int held = shortage->value_fragment_current;
    const int needed = shortage->value_fragment_target;
    msg->SetText(WithLineBreaks(shortage->desc_warning));
    txtValue->SetText(Format("{0}/{1}", held, needed));
    // 30 of 40 fills 0.75, and 40 or more fills 1. With nothing held and a target of 0 the second
    // branch applies, which avoids dividing by zero.
    imgProgress->fill = held < needed ? float(held) / float(needed) : 1;
    SetActive(objChestNote, CanOpenChest());
}

void MessageShopViewDialog::OnOpenChest() {
    Close();
    OpenShop(ShopPanel::CHEST);
}

void MessageShopViewDialog::OnOpenConvert() {
    Close();
    DialogManager::Show(DialogIndex::PopupConvert);
}

void MessageShopViewDialog::OnBack() {
    BackOutOfDialog();
}

}  // namespace vq
