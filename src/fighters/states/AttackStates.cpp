/*
 * Runs the combo blow, the strong dash and the ki shot. The first two lunge in Act along a
 * direction fixed on entry, until their move time is up or news of contact comes in through
 * ReloadState. The ki shot spawns its effects by the clock and replaces ExcuseState, so it has to
 * advance `runTime` itself.
 */
#include "fighters/states/AttackStates.h"

#include "skills/camera/CameraFxHandle.h"

namespace vq {

void AtkComboState::EnterState() {
    runTime = 0;
    // A result left over from the last blow would stop this lunge in its first step.
    outcome = {};
    speed = Data().spdMax;
    direction = fighter.GetAtkDirection();
    Animator().PlayAny(Data().Animation(comboIndex));
    fighter.UpdateFacingEnemy();
    fighter.PlaySound(Data().atkSound);
    ShowTrail(true);
}

void AtkComboState::Act() {
    if (outcome.isHitOP || outcome.isHitBlock || runTime >= Data().moveTime) return ShowTrail(false);
    Mover().moveATK(direction * (Time().delta * speed));
    // A fixed loss per second, unlike the strong dash: at friction 100 and steps of 0.1 s, 25
    // becomes 15, 5, then 0.
    speed = std::max(speed - Data().friction * Time().delta, 0.0f);
}

void AtkComboState::ExitState() {
    // A blocked blow brings no ki.
    if (outcome.isHitOP && fighter.KI() < fighter.MaxKI()) fighter.RecoveryKI();
    ShowTrail(false);
}

void SuperMoveState::EnterState() {
    runTime = 0;
    isHitOP = false;
    speed = Data().spdMax;
    direction = fighter.GetAtkDirection();
    Animator().Play(AnimationIndex::SUPER_ATK_DASH);
    fighter.PlaySound(Data().pushSound);
    ShowTrail(true);
    CameraFxHandle::I().ShakeShort();
}

void SuperMoveState::OnSignal() {
    // The clock restarts at contact, so `endAtkTime` counts from the blow and not from the start
    // of the dash.
    runTime = 0;
    isHitOP = true;
    Animator().Play(AnimationIndex::SUPER_ATK);
    fighter.PlaySound(Data().atkSound);
    ShowTrail(false);
}

void SuperMoveState::Act() {
    if (isHitOP || runTime >= Data().moveTime) return ShowTrail(false);
    Mover().moveATK(direction * (Time().delta * speed));
    speed = Slowed(speed, Data().friction);
}

void NormalMoveState::LoadData() {
    Preload(std::array{Data().projectile, Data().particleFx}, 3);
}

void NormalMoveState::EnterState() {
    runTime = 0;
    isSpawnParticle = false;
    isSpawnProjectile = false;
    Pay(Data().kiCost);
    fighter.ForceFacingEnemy();
    fighter.PlaySound(SoundIndex::NORMAL_SKILL);
    Animator().Play(ShotAnimation());
}

void NormalMoveState::ResetMove() {
    // ExitState is what changes hands, so shots repeated in place still alternate.
    ExitState();
    EnterState();
}

void NormalMoveState::ExcuseState() {
    runTime += Time().delta;
    // The exchange sets the flag as it tests it, so each effect spawns once per shot.
    if (runTime > Data().particleFx.timeCreate && !std::exchange(isSpawnParticle, true)) {
        Spawn(Data().particleFx, fighter.GetOpDirection());
    }
    if (runTime > Data().projectile.timeCreate && !std::exchange(isSpawnProjectile, true)) {
        StartSkill(Spawn(Data().projectile, fighter.GetOpDirection()));
    }
}

}  // namespace vq
