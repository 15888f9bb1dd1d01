/*
 * Two moves that hit an area or the opponent directly, without flying there. The quake places its
 * effect once at launch, while the eye follows the opponent in every step until it ends.
 */
#include "skills/rushes/AreaSkill.h"

#include "fighters/BaseCharacter.h"
#include "match/stage/MapInfo.h"
#include "platform/scene/Schema.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {

namespace {
constexpr float kEruptionRadius = 300;
}

VQ_COMPONENT(UltraQuake);
VQ_COMPONENT(UltimateEye);

void UltraQuake::describe(Schema<UltraQuake>& schema) {
    schema.Base<MultiHitSkill>();
    VQ_FIELDS(tfFx, timeLeft);
}

void UltraQuake::Launch() {
    MultiHitSkill::Launch();
    Aim(owner->Right());
    // The eruption stands on the ground below the camera's centre, and Reach measures its circle
    // from there.
    tfFx->SetPosition({CameraFxHandle::I().object().Position().x, MapInfo::Current().ground});
    EndAfter(timeLeft);
}

physics::Contacts UltraQuake::Reach() const {
    return CircleAt(tfFx->Position(), kEruptionRadius);
}

void UltimateEye::describe(Schema<UltimateEye>& schema) {
    schema.Base<MultiHitSkill>();
    VQ_FIELDS(tfFx);
}

void UltimateEye::Run() {
    if (isEndSkill) return;
    if (tfFx) tfFx->SetPosition(OpponentPosition());
    Touch({owner->_oppenent, OpponentPosition()});
    // Touch may have ended the skill, so the flag is checked again.
    if (!isEndSkill) Report(News::HeldByTaps);
}

}  // namespace vq
