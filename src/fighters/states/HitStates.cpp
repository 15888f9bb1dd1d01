/*
 * Plays out a hit from the record in `hitData`, which must be filled before the state is entered.
 * Entry and further hits both go through OnSignal, which restarts the clock and the push.
 */
#include "fighters/states/HitStates.h"

namespace vq {

void HitState::EnterState() {
    OnSignal();
    // Called on entry only, not for further hits within the same stun.
    fighter.OnStunned();
}

void HitState::OnSignal() {
    runTime = 0;
    speed = hitData.pushForce;
    direction = -fighter.GetOpDirection();
    fighter.ForceFacingEnemy();
    ShowImpact();
}

void HitState::Slide() {
    Mover().move(direction * (Time().delta * speed));
    speed = Slowed(speed, hitData.friction);
}

void HitState::CheckNextState() {
    if (runTime > hitData.stunTime) fighter.ChangeState(fighter.idleState);
}

void HitNormalState::ShowImpact() {
    // A hit without a direction still pushes and stuns, but leaves the animation as it is.
    if (hitData.hitDirection == HitDirection::None) return;
    const bool high = hitData.hitDirection == HitDirection::Vertical;
    Animator().PlayAny(high ? AnimationIndex::HIT_NORMAL_0 : AnimationIndex::HIT_NORMAL_1);
}

void HitNormalState::Act() {
    if (IsPushed()) Slide();
}

void HitHardState::EnterState() {
    fighter.canBeDashAtk = true;
    HitState::EnterState();
}

void HitHardState::ShowImpact() {
    Animator().PlayAny(AnimationIndex::HIT_HARD);
    ShowTrail(true);
}

void HitHardState::Act() {
    if (!IsPushed()) return ShowTrail(false);
    // The sign is set from the wall touched, so several steps against it cannot flip the fighter
    // back.
    if (Mover().hitWall()) direction.x = Mover().collisionState.left ? 1 : -1;
    if (Mover().hitSky()) direction.y = -direction.y;
    if (Mover().becameGroundedThisFrame()) {
        direction.x = 0;
        fighter.canBeDashAtk = false;
        SmashIntoGround();
    }
    Slide();
}

void HitHardState::ExitState() {
    // Needed here too, as the state can end before the fighter lands.
    fighter.canBeDashAtk = false;
    ShowTrail(false);
}

}  // namespace vq
