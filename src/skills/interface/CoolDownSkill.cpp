/*
 * Counts down by the time passed to it, showing the seconds left as text and the share left as the
 * picture's fill.
 */
#include "skills/interface/CoolDownSkill.h"

#include "data/match/LessonFlags.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace vq {

void CoolDownSkill::describe(Schema<CoolDownSkill>& schema) {
    VQ_FIELDS(objCoolDown, imgCoolDown, txtCoolDown);
}

void CoolDownSkill::Active(float seconds, bool enable) {
    if (TutorialFlags::isTutorial()) return;
    running = enable;
    secondsLeft = totalSeconds = seconds;
    objCoolDown->SetActive(enable);
    imgCoolDown->fill = enable ? 1 : 0;
    txtCoolDown->SetText(ToText(seconds));
}

void CoolDownSkill::OnUpdate(float deltaTime) {
    if (!running) return;
    secondsLeft -= deltaTime;
    // Ending through Active hides the overlay and clears the fill. Returning here also avoids the
    // division below, since the total is then 0.
    if (secondsLeft <= 0) return Active(0, false);
    txtCoolDown->SetText(Format("{0,1:0.0}", secondsLeft));
    imgCoolDown->fill = secondsLeft / totalSeconds;
}

}  // namespace vq
