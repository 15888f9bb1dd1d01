/*
 * Runs a costly move on the state's clock: EnterState pays and starts the wind-up, Act spawns the
 * timed effects and releases the move once, and SpawnProjectile starts the skill object. That
 * object then steers the state through OnSkillNews: a contest keeps the clock from ending the
 * move, and an end leads to idle. Spawned objects that don't destroy themselves wait in two lists,
 * which ExitState gives back.
 */
#include "fighters/states/SkillMoveState.h"

#include "skills/BaseSkill.h"

namespace vq {

void SkillMoveState::LoadData() {
    Preload(Preparations(), 1);
    Preload(Data().auraFx, 1);
    Effects().AddNewPrefab(Skill().prefab, 1);
}

void SkillMoveState::EnterState() {
    runTime = 0;
    preparationsSpawned = 0;
    aurasSpawned = 0;
    isReleased = false;
    hitUltimateMove = false;
    atkDirection = fighter.GetOpDirection();

    fighter.isStrongSkill = true;
    Pay(Data().kiCost);
    fighter.ForceFacingEnemy();
    fighter.PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
    fighter.Vibrate();
    Animator().Play(ByRankUp(Data().anims, Data().anim));
    Animator().UpSorting(Data().isUpSorting);
    OpenStage();
}

void SkillMoveState::Act() {
    // The flag is still false in the first step of the wind-up, so the opponent is alerted once;
    // ExitState clears it for the next run.
    const bool windsUp = runTime < Data().chargeEnergyTime;
    if (windsUp && !fighter.canBeDashAtk) fighter._oppenent->AlertUltimateMove();
    fighter.canBeDashAtk = windsUp;

    for (const auto& effect : Due(Data().auraFx, aurasSpawned)) SpawnKept(effect, atkDirection, auraFxSpawn);
    for (const auto& effect : Due(Preparations(), preparationsSpawned)) SpawnKept(effect, atkDirection, prepareFxSpawn);
    // While the time test fails, && skips the exchange, so the flag is set by the first step past
    // timeCreate.
    if (runTime > Skill().timeCreate && !std::exchange(isReleased, true)) Release();
    if (hitUltimateMove && superSkill && Pushes()) superSkill->OwnerPushSpeed(Data().pushSpeed);
}

void SkillMoveState::CheckNextState() {
    if (!hitUltimateMove && runTime > Data().endTime) fighter.ChangeState(fighter.idleState);
}

void SkillMoveState::ExitState() {
    // A jump still under way would otherwise launch the projectile on completion, after the move
    // has ended.
    flashMove.Kill();
    CloseStage();
    GiveBack(auraFxSpawn);
    GiveBack(prepareFxSpawn);
    Animator().UpSorting(false);
    fighter.Vibrate();
    fighter.canBeDashAtk = false;
    fighter.isStrongSkill = false;
}

void SkillMoveState::OnSkillNews(const SuperSkillReloadParam& news) {
    if (news.isLosehitFight) {
        LoseContest();
    } else if (news.isEndSkill) {
        fighter.ChangeState(fighter.idleState);
    } else if (news.isHitSuperSkill) {
        hitUltimateMove = true;
        OnContest(true);
    }
}

void SkillMoveState::LoseContest() {
    // Should no reaction follow, the move's own clock ends it.
    hitUltimateMove = false;
    OnContest(false);
    if (const HitData* hit = fighter.GetHitData(LoseHit())) fighter.OnGetHit(*hit, {});
}

// With rank-ups the span shrinks to the one effect at the rank's index: rank 2 of four effects
// gives the third alone, rank 4 gives none.
std::span<const ParticleEffect> SkillMoveState::Preparations() const {
    const std::span<const ParticleEffect> all = Data().prepareFx;
    if (!UsesRankUps()) return all;
    return InRange(fighter.rankUp(), all) ? all.subspan(fighter.rankUp(), 1) : all.first(0);
}

Object* SkillMoveState::SpawnKept(const ParticleEffect& effect, Vec2 right, Refs<Object>& kept) {
    Object* spawned = Spawn(effect, right);
    if (spawned && !effect.isAutoDestroy) kept.emplace_back(spawned);
    return spawned;
}

// The list is emptied first, so the call in ExitState finds nothing left of what the launch
// already gave back.
void SkillMoveState::GiveBack(Refs<Object>& kept) {
    Effects().DespawnPrefabs(std::exchange(kept, {}));
}

void SkillMoveState::Release() {
    if (!Data().flash) return SpawnProjectile();
    // Stops short of the opponent: at x 10, with direction (1, 0) and a delta of 2, the target is
    // x 8. It is fixed here and doesn't follow the opponent during a timed jump.
    const Vec2 target = fighter._oppenent->Position() - fighter.GetOpDirection() * Data().flashDelta;
    if (FlashTime() > 0) {
        flashMove = tween::Move(fighter.object(), target, FlashTime()).SetEase(Ease::InOutQuad);
        flashMove.OnComplete({&fighter, [this] { SpawnProjectile(); }});
        return;
    }
    fighter.object().SetPosition(target);
    OnFlashed();
    SpawnProjectile();
}

void SkillMoveState::SpawnProjectile() {
    OnLaunch();
    fighter.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    GiveBack(prepareFxSpawn);
    // An ultra without rightProjectile is spawned facing (1, 0) whichever way the fighter looks;
    // the other skills turn with the fighter.
    const bool turns = !IsUltra() || Data().rightProjectile;
    // Started last: a skill may end the move from inside its start.
    superSkill = StartSkill(SpawnKept(Skill(), turns ? fighter.Right() : Vec2{1, 0}, auraFxSpawn));
}

}  // namespace vq
