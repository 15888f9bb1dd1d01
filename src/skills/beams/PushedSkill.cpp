/*
 * Keeps the push speed that moves beams and balls, and rolls the ball. Launch clears what taps,
 * slowing and pushes left from an earlier cast.
 */
#include "skills/beams/PushedSkill.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace vq {

VQ_COMPONENT(UltraRollingBall);

void PushedSkill::describe(Schema<PushedSkill>& schema) {
    schema.Base<MultiHitSkill>();
    VQ_FIELDS(height, moveSpeed, slowWhenHit, slowSpeed, hitStopMove);
}

void PushedSkill::Launch() {
    MultiHitSkill::Launch();
    currentSpeed = moveSpeed;
    oppSpeed = 0;
}

void PushedSkill::Touch(const Target& target) {
    // Applies on each contact, even when the beat is Rest.
    if (slowWhenHit) currentSpeed = slowSpeed;
    MultiHitSkill::Touch(target);
}

void UltraRollingBall::describe(Schema<UltraRollingBall>& schema) {
    schema.Base<PushedSkill>();
    VQ_FIELDS(delay);
}

void UltraRollingBall::Launch() {
    PushedSkill::Launch();
    Aim(OpponentPosition() - object().Position());
    // Aim has just set the scale; the exchange hands it to the tween as the goal and leaves zero
    // as the start.
    tween::Scale(object(), std::exchange(object().scale, {}), delay).SetEase(Ease::OutBack);
    WindUp(delay);
}

void UltraRollingBall::Run() {
    if (isEndSkill || IsWindingUp()) return;
    MoveAhead(TakeStep() * (IsHeldByHit() ? 1.0f : 2.0f));
    CheckHit();
}

}  // namespace vq
