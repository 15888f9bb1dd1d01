/*
 * Moves a fighter and tracks what it touches. Each update applies gravity first and then compares
 * the box with the stage, so that `collisionState` describes the new height; the landing action
 * runs last and sees both. Moves asked for by other code are cut to the limits, and for attacks
 * also at the enemy, before they change the position. Without a stage the update does nothing.
 */
#include "fighters/body/FighterMoveController2D.h"

#include "match/stage/MapInfo.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Schema.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {
namespace {

constexpr float kTouchDistance = 2;
constexpr float kSpaceGround = 1.99f;  ///< Just near enough to touch the ground.
constexpr float kDashOffset = 20;

/// A step along one axis, cut short at the limit that it heads for.
float ClampedStep(float step, float centre, float half, float low, float high) {
    // With the centre at 95, a half of 3 and a limit of 100, a step of 10 becomes 2. A body
    // already past the limit gets a negative step and is pulled back.
    if (step > 0) return std::min(step, high - (centre + half));
    return step < 0 ? std::max(step, low - (centre - half)) : 0;
}

}  // namespace

VQ_COMPONENT(FighterMoveController2D);

void FighterMoveController2D::describe(Schema<FighterMoveController2D>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(EnemyMask, colliderSize, gravity, maxForce);
}

void FighterMoveController2D::Awake() {
    if (Object* stage = Object::FindWithTag(MapInfo::kTag)) mapInfo = stage->Find<MapInfo>();
    // Needs a child named BODY with a box collider. Its size limits the moves, while
    // `colliderSize` serves gravity and the touch flags.
    bodySize = Ref(object().FindChild("BODY"))->Get<BoxCollider>().size;
}

void FighterMoveController2D::Update() {
    if (!mapInfo) return;
    CheckGravity();
    CheckMapCollider();
    if (becameGroundedThisFrame()) becameGroundedAction();
}

void FighterMoveController2D::SetJump(bool jump) {
    isJumping = jump;
    // Ending a jump in the air drops the remaining speed, and the fall then starts from rest.
    riseSpeed = jump ? maxForce : 0;
}

float FighterMoveController2D::StandingHeight() const {
    return kSpaceGround + colliderSize.y / 2 + mapInfo->ground;
}

void FighterMoveController2D::CheckGravity() {
    // Compared with the very number that a landing stores; any other arithmetic flickers by a rounding error.
    const float standing = StandingHeight();
    Vec2 position = object().Position();
    if (position.y > standing || riseSpeed > 0) {
        // Moves by the current speed, then slows it: at speed 300, gravity 1000 and a delta of
        // 0.01 the fighter rises 3 and goes on at 290.
        position.y += Time().delta * riseSpeed;
        riseSpeed -= Time().delta * gravity;
    }
    // A jump begun in a frozen step has yet to leave the ground.
    isJumping = position.y > standing || riseSpeed > 0;
    // Otherwise the speed of the fall would remain after the landing.
    if (!isJumping) riseSpeed = 0;
    // Lands on exactly the standing height, and lifts a fighter who is below it.
    object().SetPosition({position.x, std::max(position.y, standing)});
}

void FighterMoveController2D::CheckMapCollider() {
    const Rect box = Rect::Around(object().Position(), colliderSize);
    // Read before `collisionState` is overwritten, since it is the last step's answer; a landing
    // is the change from false to true.
    const bool wasGrounded = isGrounded();
    const bool grounded = box.min.y - mapInfo->ground < kTouchDistance;
    collisionState = {
        .right = mapInfo->right - box.max.x < kTouchDistance,
        .left = box.min.x - mapInfo->left < kTouchDistance,
        .above = mapInfo->sky - box.max.y < kTouchDistance,
        .below = grounded,
        .becameGroundedThisFrame = grounded && !wasGrounded,
        .wasGroundedLastFrame = wasGrounded,
    };
}

void FighterMoveController2D::move(Vec2 deltaMovement) {
    Translate(Clamped(deltaMovement));
}

void FighterMoveController2D::moveATK(Vec2 deltaMovement) {
    Translate(StoppedAtEnemy(Clamped(deltaMovement)));
}

Vec2 FighterMoveController2D::CalDashPosition() {
    return Vec2{Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f)}.Normalized() * kDashOffset;
}

Rect FighterMoveController2D::Limits() const {
    const CameraFxHandle& camera = CameraFxHandle::I();
    if (camera.skipUseFightSpace) return {{mapInfo->left, mapInfo->ground}, {mapInfo->right, mapInfo->sky}};
    // The camera narrows the sides and the top; the floor is still the stage's.
    return {{camera.left, mapInfo->ground}, {camera.right, camera.top}};
}

Vec2 FighterMoveController2D::Clamped(Vec2 movement) const {
    const Rect limits = Limits();
    const Vec2 centre = object().Position();
    return {ClampedStep(movement.x, centre.x, bodySize.x / 2, limits.min.x, limits.max.x),
            ClampedStep(movement.y, centre.y, bodySize.y / 2, limits.min.y, limits.max.y)};
}

Vec2 FighterMoveController2D::StoppedAtEnemy(Vec2 movement) const {
    const Vec2 direction = movement.Normalized();
    // A zero step has no direction to cast a ray in.
    if (direction == Vec2{}) return movement;
    const float half = bodySize.x / 2;
    // The ray starts at the centre, hence the extra half width. With a half of 15, a step of 40
    // casts 55; a contact at 50 cuts the step to 35. Closer than 15 the step is 0, not a push
    // backwards.
    const auto contacts = physics::Raycast(object().Position(), direction, movement.Length() + half, EnemyMask);
    return contacts.empty() ? movement : direction * std::max(contacts.front().distance - half, 0.0f);
}

void FighterMoveController2D::Translate(Vec2 movement) {
    object().SetPosition(object().Position() + movement);
    // In a frozen step the division would be by zero, so the last velocity stays.
    if (Time().delta > 0) velocity = movement / Time().delta;
}

}  // namespace vq
