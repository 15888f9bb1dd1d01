#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

namespace vq {

class MapInfo;

/// Moves a fighter: within the stage and the camera's view, up to the opponent's body, and back to the ground.
class FighterMoveController2D : public Component {
public:
    /// The stage's bounds that the fighter touches in this step.
    struct CharacterCollisionState2D {
        bool right = false;
        bool left = false;
        bool above = false;
        bool below = false;
        bool becameGroundedThisFrame = false;
        bool wasGroundedLastFrame = false;
    };

    static void describe(Schema<FighterMoveController2D>& schema);

    Ref<MapInfo> mapInfo;
    LayerMask EnemyMask;
    Vec2 colliderSize;
    float gravity = 0;
    float maxForce = 0;  ///< A jump's starting speed.
    CharacterCollisionState2D collisionState;
    Vec2 velocity;  ///< Of the last move.
    Action becameGroundedAction;

    void Awake() override;
    void Update() override;
    UpdatePhase Phase() const override { return UpdatePhase::Movers; }

    bool isGrounded() const { return collisionState.below; }
    bool becameGroundedThisFrame() const { return collisionState.becameGroundedThisFrame; }
    bool hitWall() const { return collisionState.left || collisionState.right; }
    bool hitSky() const { return collisionState.above; }
    /// Off the ground, for whatever reason.
    bool isJump() const { return isJumping; }
    void SetJump(bool jump);
    float jumpForce() const { return riseSpeed; }
    /// The height of a fighter who stands on the ground.
    float StandingHeight() const;

    void move(Vec2 deltaMovement);
    /// Also stops at the opponent's body.
    void moveATK(Vec2 deltaMovement);
    /// A random offset of length 20.
    static Vec2 CalDashPosition();

protected:
    /// Where the body may be.
    virtual Rect Limits() const;

private:
    Vec2 Clamped(Vec2 movement) const;
    Vec2 StoppedAtEnemy(Vec2 movement) const;
    void Translate(Vec2 movement);
    void CheckGravity();
    void CheckMapCollider();

    Vec2 bodySize;
    bool isJumping = false;
    float riseSpeed = 0;
};

}  // namespace vq
