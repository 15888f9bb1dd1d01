/*
 * Builds a line-up slot from stat assets: Load fills in the identity, LoadHero adds what the
 * hero's record and the match's boosts give, SetLimits derives the maxima, and health then starts
 * full.
 */
#include "fighters/BaseCharInfo.h"

#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "data/tables/ConfigDataManager.h"

namespace vq {
namespace {

constexpr float kHpBoost = 1.3f;

void LoadHero(BaseCharInfo& slot) {
    const GameManager& match = GameManager::I();
    const HeroDataRecord& hero = ConfigDataManager::Hero(slot.charId);
    // Must precede SetLimits, which reads maximum health at this level. SetLimits in turn must
    // precede ki, a share of maxKI.
    slot.level = hero.getLevel();
    slot.rankUp = hero.getRank_Upped();
    // With the boost, a talent value of 0.2 gives a factor of 1.5, so 1000 health becomes 1500.
    slot.SetLimits(0, match.BoostHp ? ConfigDataManager::Talent(ETalent::HP_BOOSTER) + kHpBoost : 1);
    slot.ki = match.BoostKi || UltraLessonFlags::isTutorial() ? slot.maxKI : slot.maxKI * 0.5f;
    for (CharacterInfo& stats : slot.levelPowerInfo) stats.kiColor = GameManager::color_Rank(hero.getRank());
}

}  // namespace

BaseCharInfo BaseCharInfo::Load(int charId, bool isHero) {
    return Load(charId, isHero, {isHero ? CharacterInfo::OfHero(charId) : CharacterInfo::OfEnemy(charId)});
}

BaseCharInfo BaseCharInfo::Load(int charId, bool isHero, std::vector<CharacterInfo> levelPowerInfo) {
    BaseCharInfo slot;
    slot.charId = charId;
    slot.isHero = isHero;
    slot.levelPowerInfo = std::move(levelPowerInfo);
    if (isHero) {
        LoadHero(slot);
    } else {
        // An enemy's ki is not set, so it enters with 0.
        slot.SetLimits(0, 1);
    }
    slot.hp = slot.maxHP;
    return slot;
}

void BaseCharInfo::SetLimits(int powerLevel, float hpFactor) {
    // Throws when the list has no such power level. Current hp and ki are left as they are, and an
    // enemy's maxima ignore hpFactor.
    const CharacterInfo& stats = levelPowerInfo.at(powerLevel);
    maxKI = isHero ? stats.getMaxKI() : stats.getMaxKI_NPC();
    maxHP = isHero ? ToInt(float(stats.getMaxHP(level)) * hpFactor) : stats.getMaxHP_NPC();
}

}  // namespace vq
