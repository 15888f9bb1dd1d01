#pragma once

#include "fighters/Fighter.h"

namespace vq {

class AIControl;

/// The fighter that the computer works. At the end of a chapter it is a boss of three phases.
class NpcControl : public Fighter {
public:
    static constexpr int kBossPhases = 3;

    Ref<AIControl> aiControl;
    bool isBoosterPower = false;  ///< The player has bought the damage booster against it.
    bool isBigBoss = false;
    int bossState = 0;
    bool isWaitChangeBossState = false;  ///< A phase is over, but the player's skill still runs.
    int currentAtkIndex = 0;             ///< The combo step last named; nothing looks at it yet.

    void SetAtkIndex(int index) { currentAtkIndex = index; }

    void Update() override;
    UpdatePhase Phase() const override { return UpdatePhase::Computer; }
    void AlertAI(StateID stateID) override;
    void AlertUltimateMove() override;
    bool IsHuman() const override { return false; }
    void OnStunned() override;
    float MoveSpeed() const override { return moveSpeed; }
    Color TrailColor() const override { return currentPowerData().ghostColor; }

    /// Exactly full.
    bool IsMaxKi() const { return KI() == MaxKI(); }

protected:
    void SetUp() override;
    void BindHud() override;
    void MakeFSM() override;
    void Dress() override;
    int CheckHp(int hp) override;
    void OnUpdateHP() override;
    int DamageOf(const HitData& hit, bool isHitBlock) const override;
    void Fall() override;

private:
    /// The health at which a boss's phase begins; the phase after the last begins at 0.
    int PhaseStart(int phase) const;
    /// The enemy table's row that it looks like: a boss's later forms follow its own row.
    int FormRow() const;
    void ChangeBossState(int idState);
    Sequence IEChangeBossState();
    void TakeNextForm();
    void HideBossBars();

    float moveSpeed = 0;
    TimerHandle transformation;
};

}  // namespace vq
