/*
 * Lists the fields that each move record's schema covers, and picks the animation for a step of
 * the attack combo.
 */
#include "data/stats/MoveData.h"

#include "platform/scene/Schema.h"

namespace vq {

// The array holds pointers, so the reference returned is to this record's own string and stays
// valid as long as the record does. An array of strings would be gone at the end of the statement.
// A step outside 0 to 3 throws.
const std::string& AtkStateData::Animation(int step) const {
    return *std::array{&animATK_0, &animATK_1, &animATK_2, &animATK_3}.at(step);
}

void AtkStateData::describe(Schema<AtkStateData>& schema) {
    VQ_FIELDS(animATK_0, animATK_1, animATK_2, animATK_3, spdMax, atkSound, friction, moveTime, endTime, changeTime);
}

void DashStateData::describe(Schema<DashStateData>& schema) {
    VQ_FIELDS(waitTime, changeTime, endTime, kiCost);
}

void ChargeEnergyData::describe(Schema<ChargeEnergyData>& schema) {
    VQ_FIELDS(recoverySpd, waitTime, tranformTime);
}

void CounterStateData::describe(Schema<CounterStateData>& schema) {
    VQ_FIELDS(spd, moveTime, friction, endTime, counterTime, projectile, particleFx);
}

void SuperMoveData::describe(Schema<SuperMoveData>& schema) {
    VQ_FIELDS(pushSound, atkSound, moveTime, endMoveTime, endAtkTime, spdMax, friction);
}

void NormalMoveData::describe(Schema<NormalMoveData>& schema) {
    VQ_FIELDS(projectile, particleFx, anim0, anim1, endTime, kiCost);
}

// The ultimate and the ultra move are aliases of this type, so a field added here becomes part of
// both.
void SkillMoveData::describe(Schema<SkillMoveData>& schema) {
    VQ_FIELDS(useDataWithRankUp, isUpSorting, projectile, projectiles, prepareFx, auraFx, rightProjectile, anim, anims,
              endTime, chargeEnergyTime, pushSpeed, kiCost, flash, flashTime, flashDelta, zoomSize, viewSize, hasRanger,
              ranger);
}

}  // namespace vq
