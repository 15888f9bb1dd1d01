/*
 * Sends the upgrade button to the shop, through TakeBreakAndLeaveFor when the guide's Advance
 * answers false, or with a click and a plain LeaveFor when it answers true.
 */
#include "match/dormant/PopupLose3vs3.h"

#include "match/guides/TutorialView1.h"
#include "platform/scene/Schema.h"
#include "shell/audio/AudioManager.h"

namespace vq {

VQ_COMPONENT(PopupLose3vs3);

void PopupLose3vs3::describe(Schema<PopupLose3vs3>& schema) {
    schema.Base<PopupLose>();
}

void PopupLose3vs3::OnUpgrade() {
    if (!tutorialView->Advance()) return TakeBreakAndLeaveFor(ViewIndex::ShopView);
    PlayClick();
    LeaveFor(ViewIndex::ShopView);
}

}  // namespace vq
