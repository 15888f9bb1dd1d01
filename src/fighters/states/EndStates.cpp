/*
 * Brings a beaten or a winning fighter to the ground for its last pose. A fighter already grounded
 * lands at once in EnterState; otherwise Act applies gravity until the mover reports the landing.
 */
#include "fighters/states/EndStates.h"

#include "data/match/GameManager.h"
#include "match/hud/InGameGUI.h"

namespace vq {
namespace {

constexpr float kThrowSpeed = 500;
constexpr float kAirFriction = 300;

}  // namespace

void EndState::Act() {
    if (!Mover().isGrounded()) {
        const float delta = Time().delta;
        velocity.y -= gravity * delta;
        velocity.x = velocity.x > 0 ? velocity.x - kAirFriction * delta : 0;
        Mover().move(velocity * delta);
        // The next step goes on from the velocity the mover reports, not from the one asked for.
        velocity = Mover().velocity;
    }
    if (Mover().becameGroundedThisFrame()) Land();
}

void DeadState::EnterState() {
    if (Mover().isGrounded()) return Land();
    velocity.x = fighter.isFacingRight ? -kThrowSpeed : kThrowSpeed;
    Animator().Play(AnimationIndex::DEAD);
    ShowTrail(true);
}

void DeadState::Land() {
    ShowTrail(false);
    SmashIntoGround();
    InGameGUI::I().startShowDeadOne = true;
}

void WinState::EnterState() {
    GameManager& match = GameManager::I();
    match.isWin = fighter.IsHuman();
    // If the other side wins, `currentHP` keeps its earlier value.
    if (match.isWin) match.currentHP = fighter.HP();
    fighter.OnRightBody();
    if (Mover().isGrounded()) return Land();
    Animator().Play(AnimationIndex::MOVE_DOWN);
}

}  // namespace vq
