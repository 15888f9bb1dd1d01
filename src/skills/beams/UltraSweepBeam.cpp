/*
 * Turns a ray from the owner's up towards the side it faces, and ends at the first fighter struck.
 * When the ray meets a beam, PushAgainst decides once whether there is a clash; during one, the
 * ray keeps turning and pushes the beam it touches, and taps raise that push but not the turning
 * speed. A blow, or more than a full turn spent in the clash, reports the end.
 */
#include "skills/beams/UltraSweepBeam.h"

#include "fighters/BaseCharacter.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace vq {

namespace {

constexpr float kBodyWidth = 15;
constexpr float kFullTurn = 360;

}  // namespace

VQ_COMPONENT(UltraSweepBeam);

void UltraSweepBeam::describe(Schema<UltraSweepBeam>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(height, moveSpeed, delay, delayScale);
}

void UltraSweepBeam::Launch() {
    hitData = BlowOf(HitDataIndexName::ULTRA_MOVE);
    clash = Clash::Undecided;
    currentSpeed = moveSpeed;
    _skillDirect = owner->Right().x;
    turnedInClash = 0;
    isEndSkill = false;
    // The call is empty because Run needs just the running timer.
    rising = After(delay, [] {});

    object().SetRight(owner->Up().Rotated(-90));
    object().scale = {};
    // With delay 0.5 and delayScale 0.2, growth starts at 0.2 and takes 0.3, so it is complete
    // when the beam begins to turn.
    tween::Scale(object(), {_skillDirect, 1}, delay - delayScale).SetDelay(delayScale);
    if (auto* box = object().Find<BoxCollider>()) {
        box->size = {kBodyWidth, height};
        box->offset = {0, height / 2};
    }
}

void UltraSweepBeam::Run() {
    if (isEndSkill || rising.IsRunning()) return;
    const float turn = moveSpeed * Time().delta;
    object().angle -= turn * _skillDirect;
    CheckHit();

    // A clash stops the owner's clock, so an opponent who is out of reach would leave the beam turning for ever.
    if (clash == Clash::On) turnedInClash += turn;
    // CheckHit may have ended the skill in this same step; the exchange prevents a second report.
    if (turnedInClash > kFullTurn + turn && !std::exchange(isEndSkill, true)) Report(News::Ended);
}

physics::Contacts UltraSweepBeam::Ray() const {
    return physics::Raycast(object().Position(), object().Up(), height, targetMask, &object());
}

void UltraSweepBeam::CheckHit() {
    for (const physics::Contact& contact : Ray()) {
        RemoveIfShot(contact);
        const Object& met = contact.collider->object();
        auto* beam = met.tag == kBeamTag ? met.Find<BaseSkill>() : nullptr;
        // Contacts later in the list, fighters included, are not struck while the clash is on.
        if (beam && PushAgainst(*beam)) return;
        if (const auto target = FighterOf(contact)) return Strike(*target);
    }
}

bool UltraSweepBeam::PushAgainst(BaseSkill& other) {
    if (clash == Clash::Undecided) {
        clash = other.CanHitOppenent() && CanHitOppenent() ? Clash::On : Clash::Off;
        if (clash == Clash::On) Report(News::HeldByTaps);
    }
    // Renewed in each step of contact, since TakeStep uses the push up.
    if (clash == Clash::On) other.OppenentPushSpeed(currentSpeed);
    return clash == Clash::On;
}

void UltraSweepBeam::Strike(const Target& target) {
    isEndSkill = true;
    if (hitData) owner->PlaySound(hitData->hitSound);
    Deal(hitData, target);
    ShowFx(FxOf(hitData), target.point);
    Report(News::Ended);
}

}  // namespace vq
