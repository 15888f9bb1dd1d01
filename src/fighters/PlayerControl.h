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
    float MoveSpeed() const override { return moveSpeed; }
    Color TrailColor() const override { return rankColor; }

protected:
    void SetUp() override;
    bool IsHuman() const override { return true; }
    void MakeFSM() override;
    void Dress() override;
    void OnStateChanged() override;
    void OnUpdateHP() override;
    int DamageOf(const HitData& hit, bool isHitBlock) const override;
    void Fall() override;

private:
    /// Locks the skill buttons that cannot be used now.
    void UpdateInputNote();
    void ChangeAnimationController(std::string_view skin);

    float moveSpeed = 0;
    Color rankColor;
};

}  // namespace vq
