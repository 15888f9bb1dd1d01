#include "skills/rushes/AreaSkill.h"

#include "fighters/BaseCharacter.h"
#include "match/stage/MapInfo.h"
#include "platform/scene/Schema.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {

namespace {
constexpr float kEruptionRadius = 300;
}

VQ_COMPONENT(UltraEdward);
VQ_COMPONENT(UltimateItachi);

void UltraEdward::describe(Schema<UltraEdward>& schema) {
    schema.Base<MultiHitSkill>();
    VQ_FIELDS(tfFx, timeLeft);
}

void UltraEdward::Launch() {
    MultiHitSkill::Launch();
    Aim(owner->Right());
    tfFx->SetPosition({CameraFxHandle::I().object().Position().x, MapInfo::Current().ground});
    EndAfter(timeLeft);
}

physics::Contacts UltraEdward::Reach() const {
    return CircleAt(tfFx->Position(), kEruptionRadius);
}

void UltimateItachi::describe(Schema<UltimateItachi>& schema) {
    schema.Base<MultiHitSkill>();
    VQ_FIELDS(tfFx);
}

void UltimateItachi::Run() {
    if (isEndSkill) return;
    if (tfFx) tfFx->SetPosition(OpponentPosition());
    Touch({owner->_oppenent, OpponentPosition()});
    if (!isEndSkill) Report(News::HeldByTaps);
}

}  // namespace vq
