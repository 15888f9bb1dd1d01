/*
 * Runs the time limit of the pack offers. Each walk-in starts a fresh count, which rewrites the
 * label every second and hides the dialog at the end; an offer without a limit starts none. The
 * dialogs derived from the base differ only in the limit they pass to it.
 */
#include "shop/dormant/PackDialogs.h"

#include "data/player/DataManager.h"
#include "platform/device/Device.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {

VQ_COMPONENT(OldPackDialog);
VQ_COMPONENT(BuyStarterPackDialog);
VQ_COMPONENT(BuyPoorComboPack1Dialog);
VQ_COMPONENT(NoelPackDialog);
VQ_COMPONENT(BuyFighterPackDialog);
VQ_COMPONENT(BuyComboPack1Dialog);
VQ_COMPONENT(BuyComboPack2Dialog);
VQ_COMPONENT(BuyPoorComboPack2Dialog);

void OldPackDialog::describe(Schema<OldPackDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(txtLimit);
    VQ_HANDLERS(OnOK, OnBuy);
}

void OldPackDialog::WalkIn() {
    BaseDialog::WalkIn();
    // A dialog can walk in again without having closed, and without this stop a second count would
    // run beside the first.
    StopAllSequences();
    if (limit) StartSequence(CountDown());
}

void OldPackDialog::OnOK() {
    PlayClick();
}

Sequence OldPackDialog::CountDown() {
    for (;;) {
        // Worked out from the clock on each pass, so late wake-ups do not add up. With a limit of
        // 24 hours and a date 25 hours back, left is minus one hour and the loop ends before it
        // writes a label.
        const TimeSpan left = *limit - (ThisDevice().Now() - DataManager::I().saveData.starterPackTime);
        if (left <= TimeSpan{}) break;
        // Total hours, not the hour part, so that more than a day still reads right: 47 hours, 5
        // minutes and 9 seconds give 47:05:09.
        const std::string time =
            Format("{0:D2}:{1:D2}:{2:D2}", ToInt(left.TotalHours()), left.Minutes(), left.Seconds());
        txtLimit->SetText(Localize("Pack.Limit", time));
        co_await Seconds(1);
    }
    // Under another dialog it waits for the walk-in that uncovering brings.
    if (DialogManager::ShownDialog() == this) DialogManager::Hide(this);
}

}  // namespace vq
