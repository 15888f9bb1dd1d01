/*
 * Does the work of standing, running and dashing. The first two watch the mover's jump to change
 * animation once when the rise turns into a fall, and again on landing. The dash waits a moment,
 * then puts the fighter beside the opponent and strikes.
 */
#include "fighters/states/MovementStates.h"

namespace vq {
namespace {

constexpr float kSteeringResponse = 20;
constexpr float kDustInterval = 0.2f;
constexpr float kDashGap = 15;

std::string_view DashAttack(Vec2 draw) {
    if (std::abs(draw.x) > std::abs(draw.y)) {
        return draw.x > 0 ? AnimationIndex::TELEPORT_ATK_BACK : AnimationIndex::TELEPORT_ATK_UP;
    }
    return draw.y > 0 ? AnimationIndex::TELEPORT_ATK_DOWN : AnimationIndex::TELEPORT_ATK_UP;
}

}  // namespace

void IdleState::EnterState() {
    runTime = 0;
    isStanding = false;
    isFalling = false;
    // A grounded fighter stands at once; one in the air is left for Act to check in each step.
    StandOnceLanded();
}

void IdleState::Act() {
    fighter.UpdateFacingEnemy();
    // `isFalling` keeps the animation from restarting in every step of the fall.
    if (!isFalling && Mover().jumpForce() < 0) {
        isFalling = true;
        isStanding = false;
        Animator().Play(AnimationIndex::JUMP_DOWN);
    }
    StandOnceLanded();
}

void IdleState::StandOnceLanded() {
    if (isStanding || Mover().isJump()) return;
    isStanding = true;
    isFalling = false;
    Animator().Play(Stats().animIdle);
}

void MoveState::EnterState() {
    // A run can begin in mid-air, and without this flag FollowJump would not be called to notice
    // the landing.
    isJump = Mover().isJump();
    isFalling = false;
    Animator().Play(isJump ? AnimationIndex::JUMP_UP : AnimationIndex::RUN);
}

void MoveState::Act() {
    const float delta = Time().delta;
    // A step of 0.02 s closes 0.4 of the gap: from 0 towards 10, the speed is 4, then 6.4 if the
    // mover leaves it alone.
    speed = Lerp(speed, Steering() * fighter.MoveSpeed(), delta * kSteeringResponse);
    if (!Mover().isJump() && WantsToJump()) Jump();
    if (isJump) FollowJump();
    Mover().move({speed * delta, 0});
    // Takes the mover's result, so a move it cut short is not carried on at full speed.
    speed = Mover().velocity.x;
    fighter.UpdateFacingEnemy({Steering(), 0});
    KickUpDust();
}

void MoveState::Jump() {
    isJump = true;
    isFalling = false;
    Mover().SetJump(true);
    Animator().Play(AnimationIndex::TAKE_OFF);
    Animator().Add(AnimationIndex::JUMP_UP);
}

void MoveState::FollowJump() {
    if (!isFalling && Mover().jumpForce() < 0) {
        isFalling = true;
        Animator().Play(AnimationIndex::JUMP_DOWN);
    }
    if (Mover().isJump()) return;
    isJump = false;
    Animator().Play(AnimationIndex::LAND);
    Animator().Add(AnimationIndex::RUN);
}

void MoveState::KickUpDust() {
    if (!isJump && Mover().isGrounded() && dustTimer < 0) {
        Effects().SpawnSmokeFX();
        dustTimer = kDustInterval;
    }
    // Runs down in the air as well, so dust may be due as soon as the fighter lands.
    if (dustTimer >= 0) dustTimer -= Time().delta;
}

void DashState::ResetDash() {
    runTime = 0;
    isAtk = false;
    Animator().Play(AnimationIndex::TELEPORT);
    fighter.PlaySound(SoundIndex::TELEPORT);
    Pay(Data().kiCost);
}

void DashState::Act() {
    // `isAtk` limits the strike to one per dash, until ResetDash clears it.
    if (isAtk || runTime <= Data().waitTime) return;
    isAtk = true;
    // With the opponent at x 100 and a direction of (1, 0), the fighter appears at x 85. Facing is
    // worked out afterwards, from the new position.
    fighter.object().SetPosition(fighter._oppenent->Position() - fighter.GetOpDirection() * kDashGap);
    fighter.UpdateFacingEnemy();
    Animator().Clear();
    Animator().Play(DashAttack(FighterMoveController2D::CalDashPosition()));
}

}  // namespace vq
