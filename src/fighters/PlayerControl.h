#pragma once

#include "fighters/Fighter.h"

namespace vq {

class InputManager;

/// The fighter that the player works with the touch controls.
class PlayerControl : public Fighter {
public:
    PlayerControl();
    ~PlayerControl() override;

    std::unique_ptr<InputManager> inputCtr;  ///< This step's controls.

    void Update() override;
    UpdatePhase Phase() const override { return UpdatePhase::Human; }
    bool IsHuman() const override { return true; }
    void Vibrate() const override;
    float MoveSpeed() const override { return moveSpeed; }
    Color TrailColor() const override { return currentPowerData().kiColor; }

protected:
    void SetUp() override;
    void MakeFSM() override;
    void Dress() override;
    void OnStateChanged() override;
    int DamageOf(const HitData& hit, bool isHitBlock) const override;
    void Fall() override;

private:
    /// Locks the skill buttons that cannot be used now.
    void UpdateInputNote();
    /// The key that calls the next member of the line-up in.
    void BringNextMember();

    float moveSpeed = 0;
};

}  // namespace vq
