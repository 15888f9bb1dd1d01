/*
 * Takes a pooled unit through its wait, its flight and its hits. Init stores the orders and
 * schedules Run, and until then Update does nothing. In flight, Update moves the unit, lets Touch
 * strike, and then checks the ground, the clock and the owner. OnDisable wipes what ties the unit
 * to its last use.
 */
#include "skills/units/SkillUnit.h"

#include "fighters/BaseCharacter.h"
#include "match/stage/MapInfo.h"
#include "platform/scene/Schema.h"
#include "skills/BaseSkill.h"

namespace vq {

VQ_COMPONENT(UltraSkillUnit);
VQ_COMPONENT(UltraSkillUnit1);
VQ_COMPONENT(FallingUnit);

void SkillUnit::describe(Schema<SkillUnit>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(height, speed, timeLeft, burstsOnGround, objMain, initActive, islockFlip, slowWhenHit, slowSpeed);
}

void UltraSkillUnit1::describe(Schema<UltraSkillUnit1>& schema) {
    schema.Base<SkillUnit>();
    VQ_FIELDS(hitCount, hitTimer);
}

void SkillUnit::Init(BaseSkill& skill, BaseCharacter& owner_, Orders orders) {
    launcher = skill;
    owner = owner_;
    targetMask = skill.targetMask;
    OnEndHit = std::move(orders.onEndHit);
    hitData = std::move(orders.blow);
    // A blow of 90 with a hitCount of 3 deals 30 a hit.
    if (hitData && hitCount > 1) hitData->dame /= hitCount;
    Restart(hitCount - 1);
    currenSpeed = speed;
    // Runs down in flight only, so a long wait costs the unit none of its range.
    _timeLeft = timeLeft;

    object().SetPosition(orders.from);
    Aim(orders.direction);
    // Turns the picture back against the unit's own angle: a direction of (1, 1) gives -45
    // degrees, and so does (-1, 1).
    if (islockFlip && objMain) objMain->angle = -Vec2{std::abs(orders.direction.x), orders.direction.y}.Angle();
    SetActive(objMain, initActive);
    After(orders.startTime, [this] { Run(); });
}

void SkillUnit::Run() {
    running = true;
    SetActive(objMain, true);
}

void SkillUnit::Withdraw(const BaseSkill& skill) {
    if (launcher == &skill) ReturnToPool();
}

void SkillUnit::OnDisable() {
    running = false;
    launcher = nullptr;
    // Without this, a unit taken back while it waits could start flying in its next use, on the
    // old delay.
    CancelDelayedCalls();
}

void SkillUnit::Update() {
    if (!running || Time().delta == 0) return;
    MoveAhead(currenSpeed * Time().delta);
    _timeLeft -= Time().delta;
    if (const auto target = Walk(CircleAt(object().Position(), height))) Touch(*target);
    // The final hit in Touch has already returned the unit, so it must not burst or return again.
    if (!running) return;

    const bool grounded = burstsOnGround && object().Position().y <= MapInfo::Current().ground;
    if (grounded) ShowFx(FxOf(hitData), object().Position());
    if (grounded || IsSpent()) ReturnToPool();
}

bool SkillUnit::IsSpent() const {
    return _timeLeft <= 0 || !owner || (endsWithOwner && owner->stateID() == StateID::NullStateID);
}

void SkillUnit::Touch(const Target& target) {
    // Contact alone slows the unit, even on a beat that deals no damage.
    if (slowWhenHit) currenSpeed = slowSpeed;
    const Beat beat = NextBeat();
    if (beat == Beat::Rest) return;

    Deal(hitData, target);
    ShowFx(FxOf(hitData), target.point);
    if (beat != Beat::Final) return;
    // The unit leaves before the callback, which may end the skill and withdraw its units; with
    // the launcher cleared, Withdraw then passes it over.
    ReturnToPool();
    OnEndHit();
}

}  // namespace vq
