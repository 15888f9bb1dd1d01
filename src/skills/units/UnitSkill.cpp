/*
 * Spawns units through the owner's effects, hands them their orders and remembers them for
 * withdrawal.
 */
#include "skills/units/UnitSkill.h"

#include "fighters/BaseCharacter.h"
#include "platform/scene/Schema.h"
#include "skills/effects/FighterEffectSpam.h"

namespace vq {

void UnitSkill::describe(Schema<UnitSkill>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(hitName, hitNormalName);
}

void UnitSkill::Send(const Prefab& unit, SkillUnit::Orders orders) {
    Object* instance = owner->effectSpam->SpawnPrefab(unit, orders.from);
    // A unit that did not spawn is skipped, and the rest of the skill goes on.
    if (!instance) return;
    units.emplace_back(instance->Get<SkillUnit>())->Init(*this, *owner, std::move(orders));
}

void UnitSkill::WithdrawUnits(bool alsoFlying) {
    // The list is emptied before the loop, so a second call finds nothing to withdraw.
    for (const Ref<SkillUnit>& unit : std::exchange(units, {})) {
        if (unit && (alsoFlying || !unit->isRuning())) unit->Withdraw(*this);
    }
}

}  // namespace vq
