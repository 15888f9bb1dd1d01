#pragma once

#include "fighters/states/FighterState.h"
#include "platform/tween/Tween.h"

namespace vq {

/// The ultimate or the ultra move, by its id: winds up, may jump to the opponent, launches its skill object and then
/// follows that object's news. Subclasses add the staging (camera, HUD, banner) and the taps of a clash.
class SkillMoveState : public FighterState {
public:
    SkillMoveState(Fighter& fighter, StateID id) : FighterState(fighter, id) {}

    void LoadData() override;
    bool CanEnterState() const override { return fighter.KI() >= Data().kiCost; }
    void EnterState() override;
    void CheckNextState() override;
    void ExitState() override;

protected:
    bool IsUltra() const { return ID() == StateID::UlTraMoveStateID; }
    const SkillMoveData& Data() const { return IsUltra() ? Stats().ultraMoveData : Stats().ultimateMoveData; }
    const Projectile& Skill() const { return ByRankUp(Data().projectiles, Data().projectile); }

    /// Whether the record's variants for each rank-up apply.
    virtual bool UsesRankUps() const { return false; }
    /// How long the jump to the opponent takes.
    virtual float FlashTime() const { return 0; }
    /// What a lost clash costs.
    virtual HitDataIndexName LoseHit() const { return HitDataIndexName::ULTIMATE_MOVE_LOSE; }
    /// Asked in each step of a contest.
    virtual bool Pushes() = 0;

    virtual void OpenStage() {}
    virtual void CloseStage() {}
    /// The fighter has jumped to the opponent in no time.
    virtual void OnFlashed() {}
    virtual void OnLaunch() {}
    /// A contest of taps has begun, or is lost.
    virtual void OnContest(bool /*running*/) {}

    void OnSkillNews(const SuperSkillReloadParam& news) override;
    void Act() override;

private:
    template <class T>
    const T& ByRankUp(const std::vector<T>& variants, const T& plain) const {
        return UsesRankUps() && InRange(fighter.rankUp(), variants) ? variants[fighter.rankUp()] : plain;
    }

    std::span<const ParticleEffect> Preparations() const;
    Object* SpawnKept(const ParticleEffect& effect, Vec2 right, Refs<Object>& kept);
    void GiveBack(Refs<Object>& kept);
    void Release();
    void SpawnProjectile();
    void LoseContest();

    Refs<Object> prepareFxSpawn;  ///< Given back at the launch.
    Refs<Object> auraFxSpawn;     ///< Given back at the end, and the skill object with them.
    int preparationsSpawned = 0;
    int aurasSpawned = 0;
    Vec2 atkDirection;
    bool isReleased = false;
    bool hitUltimateMove = false;  ///< A contest holds the move.
    Ref<BaseSkill> superSkill;
    Tween flashMove;
};

}  // namespace vq
