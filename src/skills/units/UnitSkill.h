#pragma once

#include "skills/BaseSkill.h"
#include "skills/units/SkillUnit.h"

namespace vq {

/// A skill that strikes through units, and never itself.
class UnitSkill : public BaseSkill {
public:
    static void describe(Schema<UnitSkill>& schema);

protected:
    void Send(const Prefab& unit, SkillUnit::Orders orders);
    /// Takes back the units that still wait, and those in flight too if asked.
    void WithdrawUnits(bool alsoFlying);

    HitDataIndexName hitName = HitDataIndexName::ULTRA_MOVE;
    HitDataIndexName hitNormalName = HitDataIndexName::ULTIMATE_MOVE_LOSE;

private:
    Refs<SkillUnit> units;
};

}  // namespace vq
