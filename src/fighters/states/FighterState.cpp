/*
 * Holds the tools that the states share: the step clock, the trail, friction, spawning and the
 * start of skills. A state usually puts its work in Act and leaves the clock to ExcuseState. The
 * result of Spawn can go straight to StartSkill, which accepts null.
 */
#include "fighters/states/FighterState.h"

#include "skills/BaseSkill.h"
#include "skills/effects/GhostEffect.h"

namespace vq {

void FighterState::ExcuseState() {
    Act();
    runTime += Time().delta;
}

void FighterState::ShowTrail(bool show) const {
    if (show) {
        fighter.ghostEffect->RunGhostFx(fighter.TrailColor());
    } else {
        fighter.ghostEffect->StopGhostFx();
    }
}

void FighterState::SmashIntoGround() const {
    Animator().Play(AnimationIndex::DEAD);
    Effects().SpawnGroundSmashFX();
    fighter.UpdateFacingEnemy();
    fighter.PlaySound(SoundIndex::GROUND_SMASH);
}

// At friction 2 and steps of 0.1 s, 10 becomes 8, then 6.4.
float FighterState::Slowed(float speed, float friction) {
    return speed > 0 ? speed - friction * speed * Time().delta : 0;
}

void FighterState::Preload(std::span<const ParticleEffect> effects, int amount) const {
    for (const ParticleEffect& effect : effects) Effects().AddNewPrefab(effect.prefab, amount);
}

Object* FighterState::Spawn(const ParticleEffect& effect, Vec2 right) const {
    return Effects().SpawnPrefab(effect.prefab, fighter.CalculatorSpawnPos(effect.offset), right.Angle());
}

BaseSkill* FighterState::StartSkill(Object* spawned) const {
    if (!spawned) return nullptr;
    BaseSkill& skill = spawned->Get<BaseSkill>();
    skill.StartSkill(fighter);
    return &skill;
}

// With times 0.1, 0.3 and 0.9, a run time of 0.5 and `spawned` at 1, this returns the second
// effect and sets `spawned` to 2.
std::span<const ParticleEffect> FighterState::Due(std::span<const ParticleEffect> effects, int& spawned) const {
    // Keeps the start in range if the list is shorter than the count.
    const int first = std::min(spawned, Count(effects));
    spawned = first;
    while (spawned < Count(effects) && effects[spawned].timeCreate < runTime) ++spawned;
    return effects.subspan(first, spawned - first);
}

}  // namespace vq
