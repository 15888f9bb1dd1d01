/*
 * Turns the beats of MultiHit into blows and effects. Launch copies both hit records and restarts
 * the count; a subclass then calls CheckHit in its steps, which passes a fighter found by Reach to
 * Touch. Subclasses can change the reach, the effects and what follows a hit.
 */
#include "skills/MultiHitSkill.h"

#include "fighters/BaseCharacter.h"
#include "platform/scene/Schema.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {

namespace {
constexpr float kFollowThrough = 0.2f;
}

void MultiHitSkill::describe(Schema<MultiHitSkill>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(hitCount, isOneHit, hitTimer, useHitTimerCustom, hitTimerCustom, hitName, hitNormalName);
}

std::string MultiHitSkill::Flaw() const {
    return useHitTimerCustom && Count(hitTimerCustom) != hitCount ? "hitTimerCustom needs one gap for each hit" : "";
}

void MultiHitSkill::UseUltimateRecords() {
    hitName = HitDataIndexName::ULTIMATE_MOVE_0;
    hitNormalName = HitDataIndexName::ULTIMATE_MOVE_1;
}

void MultiHitSkill::Launch() {
    hitData = BlowOf(hitName);
    hitNormal = BlowOf(hitNormalName);
    isEndSkill = false;
    // With no lighter hits planned, the first contact gets the final blow.
    Restart(isOneHit ? 0 : hitCount);
}

void MultiHitSkill::WindUp(float seconds) {
    FocusOnPlayer();
    windingUp = After(seconds, [this] {
        if (IsPlayers()) CameraFxHandle::I().ResetShow();
    });
}

void MultiHitSkill::EndAfter(float seconds) {
    After(seconds + kFollowThrough, [this] { Report(News::Ended); });
}

void MultiHitSkill::CheckHit() {
    if (isEndSkill || !IsLive()) return;
    if (const auto target = Walk(Reach())) Touch(*target);
}

void MultiHitSkill::Touch(const Target& target) {
    const Beat beat = NextBeat();
    if (beat == Beat::Rest) return;

    // NextBeat goes on answering Final, so this flag is what stops CheckHit from dealing the final
    // blow again.
    isEndSkill = beat == Beat::Final;
    Deal(isEndSkill ? hitData : hitNormal, target);
    const bool onVictim = isEndSkill ? finalFxOnVictim : lighterFxOnVictim;
    ShowFx(isEndSkill ? FxOf(hitData) : LighterFx(), onVictim ? target.fighter->Position() : target.point);
    OnStruck();
    if (isEndSkill) OnFinalHit();
}

Prefab MultiHitSkill::LighterFx() const {
    if (!hitNormal || !hitNormal->useFxWithRankUp) return FxOf(hitNormal);
    // A rank with no entry in the list gives an empty prefab, and not the usual effect.
    return InRange(owner->rankUp(), hitNormal->hitFxs) ? hitNormal->hitFxs[owner->rankUp()] : Prefab{};
}

}  // namespace vq
