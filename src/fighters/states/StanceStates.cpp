/*
 * Drives the stances a fighter holds: blocking, gathering energy and countering. Charging walks
 * through the stages WindUp, Charging and Full, and a transformation is a longer way into the same
 * wind-up. The counter slides until OnSignal reports a caught blow, then restarts its clock and
 * fires its shots and effects from there.
 */
#include "fighters/states/StanceStates.h"

namespace vq {
namespace {

constexpr float kTransformCost = 50;

}  // namespace

void BlockState::EnterState() {
    fighter.PlaySound(SoundIndex::JUMP);
    Animator().Play(AnimationIndex::BLOCK);
}

void ChargeEnergyState::EnterState() {
    stage = Stage::WindUp;
    if (fighter.KI() < fighter.MaxKI()) {
        waitTime = Stats().chargeEnergyData.waitTime;
        Animator().Play(AnimationIndex::CHARGING, true);
    } else if (fighter.isMaxPowerLevel()) {
        stage = Stage::Full;
        Animator().Play(AnimationIndex::IDLE);
    } else {
        Transform();
    }
}

// Leaves the stage at WindUp with its own waiting time, so Act goes on to Charging afterwards and
// refills what was paid.
void ChargeEnergyState::Transform() {
    Pay(kTransformCost);
    fighter.PowerUpLevel();
    waitTime = Stats().chargeEnergyData.tranformTime;
    Effects().ShowAuraTranform(true, Stats().kiColor);
    Effects().ActiveSuperAuraFX();
    Animator().Play(AnimationIndex::TRANSFORM);
    fighter.PlaySound(SoundIndex::TRANSFORM);
}

void ChargeEnergyState::Act() {
    if (stage == Stage::WindUp) {
        WindUp();
    } else if (stage == Stage::Charging) {
        Charge();
    }
    fighter.UpdateFacingEnemy();
}

void ChargeEnergyState::WindUp() {
    // Tested before the subtraction, so charging starts one step after the time runs out: 0.1 with
    // steps of 0.06 goes to 0.04, then -0.02, and the third step switches.
    if (waitTime < 0) {
        stage = Stage::Charging;
        Animator().Play(AnimationIndex::CHARGING, true);
        Effects().ShowAuraTranform(false);
        Effects().ShowAura(true, Mover().isGrounded(), Stats().kiColor);
    }
    waitTime -= Time().delta;
}

void ChargeEnergyState::Charge() {
    // Without GainsEnergy the store doesn't grow here, yet a store that is full still ends the
    // stage below.
    if (fighter.KI() < fighter.MaxKI() && GainsEnergy()) {
        fighter.SetKI(fighter.KI() + Time().delta * Stats().chargeEnergyData.recoverySpd);
    }
    if (fighter.KI() < fighter.MaxKI()) return;
    stage = Stage::Full;
    Effects().ShowAura(false);
    Animator().Play(AnimationIndex::IDLE);
    OnFilled();
}

void ChargeEnergyState::ExitState() {
    Effects().ShowAura(false);
}

void CounterState::LoadData() {
    Preload(Data().particleFx, 1);
    Preload(Data().projectile, 1);
}

void CounterState::EnterState() {
    runTime = 0;
    counterActive = false;
    shotsSpawned = 0;
    effectsSpawned = 0;
    speed = Data().spd;
    direction = fighter.GetAtkDirection();
    fighter.canCounterAtk = true;
    Animator().Play(AnimationIndex::COUNTER_PREPARE);
    fighter.PlaySound(SoundIndex::COUNTER);
    ShowTrail(true);
}

void CounterState::OnSignal() {
    // Shots and effects are timed from the catch, and IsOver now measures against counterTime
    // instead of endTime.
    runTime = 0;
    counterActive = true;
    Animator().Play(AnimationIndex::COUNTER);
    fighter.ForceFacingEnemy();
    ShowTrail(false);
}

void CounterState::Act() {
    if (counterActive) {
        // Read anew, since the fighter may have turned to the enemy after `direction` was stored
        // on entry.
        const Vec2 aim = fighter.GetAtkDirection();
        for (const Projectile& shot : Due(Data().projectile, shotsSpawned)) StartSkill(Spawn(shot, aim));
        for (const ParticleEffect& effect : Due(Data().particleFx, effectsSpawned)) Spawn(effect, aim);
    } else if (runTime < Data().moveTime) {
        Mover().moveATK(direction * (Time().delta * speed));
        // Applied once per step: a speed of 10 with friction 0.9 goes to 9, then 8.1.
        speed *= Data().friction;
    } else {
        ShowTrail(false);
    }
}

void CounterState::ExitState() {
    fighter.canCounterAtk = false;
    ShowTrail(false);
}

}  // namespace vq
