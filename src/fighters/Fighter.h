#pragma once

#include <array>
#include <memory>

#include "fighters/BaseCharacter.h"

namespace vq {

class HitState;

/// All that the human's and the computer's fighter do alike: the state machine, facing, and the exchange of blows.
class Fighter : public BaseCharacter {
public:
    static constexpr int kComboSteps = 4;

    // A fighter that lacks one of these never enters it.
    BasicState* idleState = nullptr;
    BasicState* moveState = nullptr;
    std::array<BasicState*, kComboSteps> atkComboState{};
    BasicState* dashState = nullptr;
    BasicState* blockState = nullptr;
    BasicState* counterState = nullptr;
    BasicState* chargeEnergyState = nullptr;
    BasicState* normalMoveState = nullptr;
    BasicState* ultimateMoveState = nullptr;
    BasicState* ultraMoveState = nullptr;
    BasicState* superMoveState = nullptr;
    HitState* hitNormalState = nullptr;
    HitState* hitHardState = nullptr;
    BasicState* deadState = nullptr;
    BasicState* winState = nullptr;

    void InitFighter(const std::vector<int>& charIds, bool isHero) override;
    /// The selected hero or enemy, with a stat asset for each power level.
    void InitFighter(std::vector<CharacterInfo> lvPowerInfo);
    void OnEnable() override;
    void StartFight() override { ChangeState(idleState); }
    void OnWin() override { ChangeState(winState); }
    void OnPause() override;
    void OnResume() override;
    bool IsDown() const override { return currentState == deadState; }
    void OnGetHit(const HitData& hit, Vec2 position) override;
    void hitOpponent(Vec2 position) override;

    /// Refused to the dead, and to a winner until the battle starts again.
    void ChangeState(BasicState* nextState);
    /// Changes to a state if that can be entered.
    bool TryState(BasicState* nextState);

    void UpdateFacingEnemy();
    void UpdateFacingEnemy(Vec2 direct);
    /// Turns the body to the opponent, but leaves `isFacingRight`.
    void ForceFacingEnemy();
    /// Straight ahead on the ground; at the opponent in the air.
    Vec2 GetAtkDirection() const;

    /// The reward for a combo step that has landed.
    void RecoveryKI();
    void PowerUpLevel();
    virtual bool IsHuman() const = 0;
    virtual float MoveSpeed() const = 0;
    /// The colour of its ghost trail.
    virtual Color TrailColor() const = 0;
    /// Lets whoever holds the device feel a big moment.
    virtual void Vibrate() const {}
    /// A hit has broken off whatever the fighter meant to do.
    virtual void OnStunned() {}

protected:
    /// Builds the fighter, once its line-up is loaded.
    virtual void SetUp();
    /// Binds the HUD's panel; a fighter that is only shown has none.
    virtual void BindHud() { InitHub(IsHuman()); }
    virtual void MakeFSM() = 0;
    /// Puts on the active member's skin, and whatever else goes with the member.
    virtual void Dress() = 0;
    virtual void OnStateChanged() {}
    /// What a hit costs in health; 0 spares the fighter.
    virtual int DamageOf(const HitData& hit, bool isHitBlock) const = 0;
    /// What the fighter's death means for the battle. Runs once the opponent's skill has played out.
    virtual void Fall() = 0;
    /// At least 1, and a tenth through a block.
    static int Damage(int damage, bool isHitBlock, float boost = 1);

    template <class State, class... Args>
    State* AddState(Args&&... arguments) {
        auto state = std::make_unique<State>(std::forward<Args>(arguments)...);
        return static_cast<State*>(states.emplace_back(std::move(state)).get());
    }
    /// The states that nobody chooses: the two hit reactions, death and victory.
    void AddReactions();
    void RunState();
    /// Ends the battle, and lets the opponent celebrate.
    void Concede();

    void OnDead() override;
    void OnCharSwitched() override;
    void RebornWithCharStart() override { ChangeState(deadState); }
    void RebornWithCharEnter() override;
    void RebornWithCharComplete() override { ChangeState(idleState); }

private:
    void MakeFighter();
    bool MayFall() const;
    bool HasWon() const;
    Sequence IEDead();

    void ReportMissingHit() const;
    void OnBlowBlocked();
    void OnBlowLanded(const HitData& hit, Vec2 position);
    void React(const HitData& hit);
    void Shake(const HitData& hit) const;
    void Counter(const HitData& hit, Vec2 position);
    void OnGetDame(const HitData& hit, bool isHitBlock);

    std::vector<std::unique_ptr<BasicState>> states;
    TimerHandle dying;
};

}  // namespace vq
