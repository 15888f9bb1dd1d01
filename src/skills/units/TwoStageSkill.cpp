/*
 * Sends one unit at the opponent, and after a delay a second one from the owner. The first carries
 * no callback, so the move's end hangs on the second unit's last hit, which calls EndSkill.
 */
#include "skills/units/TwoStageSkill.h"

#include "fighters/BaseCharacter.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(UltraPalm);
VQ_COMPONENT(UltraVerdict);

void TwoStageSkill::describe(Schema<TwoStageSkill>& schema) {
    schema.Base<UnitSkill>();
    VQ_FIELDS(unit1, unit2, unit2Pos, delaySpawnUnit2, unit2Delay);
}

void TwoStageSkill::Launch() {
    // The direction is taken now, but Attack2 reads the owner's position later, when the second
    // unit spawns.
    u2Right = OpponentPosition() - owner->Position();
    Send(unit1, {.from = OpponentPosition(), .blow = BlowOf(hitNormalName)});
    After(delaySpawnUnit2, [this] { Attack2(); });
}

void TwoStageSkill::Attack2() {
    // The owner may have gone during the delay.
    if (!owner) return;
    Send(unit2, {owner->CalculatorSpawnPos(unit2Pos), u2Right, BlowOf(hitName), unit2Delay,
                 Action(this, &TwoStageSkill::EndSkill)});
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses track of the callback's std::function.

void UltraVerdict::describe(Schema<UltraVerdict>& schema) {
    schema.Base<TwoStageSkill>();
    VQ_FIELDS(fxEnd);
}

void UltraVerdict::Launch() {
    owner->OnRightBody();
    TwoStageSkill::Launch();
    // Has to follow the base Launch, which writes its own direction here.
    u2Right = {0, -1};
}

void UltraVerdict::EndSkill() {
    ShowFx(fxEnd, owner->Position());
    TwoStageSkill::EndSkill();
}

}  // namespace vq
