/*
 * Shows the gifts for videos above one shared countdown: the gifts are redrawn at each walk-in,
 * the countdown at each update.
 */
#include "shop/gifts/AchievementDialog.h"

#include "data/time/CurrentUser.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "shop/gifts/FreeGiftItem.h"

namespace vq {

VQ_COMPONENT(AchievementDialog);

void AchievementDialog::describe(Schema<AchievementDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(freeGifts, txtTimer);
    VQ_HANDLERS(OnBack);
}

void AchievementDialog::WalkIn() {
    BaseDialog::WalkIn();
    // The counters may have moved while the page was away. While it is open, an item redraws
    // itself when its own video pays.
    for (const Ref<FreeGiftItem>& gift : freeGifts) gift->OnShow();
}

void AchievementDialog::Update() {
    txtTimer->SetText(ToUpper(Localize("Online.Warning", CurrentUser::main()._OnedaySchedule.GetTimer())));
}

}  // namespace vq
