/*
 * Works out the place, direction, blow and start time of each unit, and sends them all in one go.
 * The delays between them are kept by the units themselves, which wait after spawning. Subclasses
 * change the pattern through Origin, Direction, Launch and the Damage mode.
 */
#include "skills/units/Volley.h"

#include "fighters/BaseCharacter.h"
#include "platform/scene/Schema.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {

VQ_COMPONENT(UltraSalvo);
VQ_COMPONENT(UltraDS);
VQ_COMPONENT(SpearVolley);
VQ_COMPONENT(CrescentVolley);

void Volley::describe(Schema<Volley>& schema) {
    schema.Base<UnitSkill>();
    VQ_FIELDS(unit, unitNormal, tfUnits, unitCount, followOwnerRight, timeStartAttack, timeNextAttack,
              useHitTimerCustom, hitTimerCustom);
}

std::string Volley::Flaw() const {
    if (!unit || UnitCount() < 1) return "a volley needs at least one unit";
    if (useHitTimerCustom && Count(hitTimerCustom) != UnitCount()) return "hitTimerCustom needs one gap for each unit";
    return {};
}

void Volley::Launch() {
    FocusOnPlayer();
    // The close-up ends at the moment the first unit starts.
    After(timeStartAttack, [] { CameraFxHandle::I().ResetShow(); });
    Fire();
}

void Volley::Fire() {
    for (int i = 0; i < UnitCount(); ++i) {
        const Vec2 origin = Origin(i);
        const bool isLast = i == UnitCount() - 1;
        // The last unit is the main prefab even when unitNormal is set.
        Send(isLast || !unitNormal ? unit : unitNormal, {origin, Direction(origin), BlowOfUnit(i), StartTime(i), {}});
    }
}

Vec2 Volley::Origin(int index) const {
    // Without a marker, the unit starts from the zero offset in the owner's frame.
    return owner->CalculatorSpawnPos(InRange(index, tfUnits) ? tfUnits[index] : Vec2{});
}

Vec2 Volley::Direction(Vec2 origin) const {
    return followOwnerRight ? owner->Right() : OpponentPosition() - origin;
}

Blow Volley::BlowOfUnit(int index) const {
    if (damage == Damage::LastIsFinal) return BlowOf(index == UnitCount() - 1 ? hitName : hitNormalName);

    Blow share = BlowOf(hitName);
    if (!share) return {};
    share->pushForce /= kPushDivisor;
    // With 100 damage, 4 units and a lighter record of 10, each unit deals 25, or 35 under
    // SplitPlusLighter.
    share->dame /= UnitCount();
    const HitData* lighter = owner->GetHitData(hitNormalName);
    if (lighter && damage == Damage::SplitPlusLighter) share->dame += lighter->dame;
    return share;
}

float Volley::StartTime(int index) const {
    const float gap = useHitTimerCustom && InRange(index, hitTimerCustom) ? hitTimerCustom[index] : timeNextAttack;
    // With a start of 0.5 and a gap of 0.2, unit 3 flies at 1.1 seconds. Unit 0's own gap has no
    // effect, as it is multiplied by zero.
    return timeStartAttack + gap * float(index);
}

}  // namespace vq
