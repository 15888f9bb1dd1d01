/*
 * Loads fighters from assets and works out their health, energy, speed and damage. Hero figures
 * build on the asset with level, rank, feature bonuses and talents, whereas the _NPC methods use
 * the tournament round or the selected campaign level. Much of this is read from shared game state
 * at the time of the call, so the same object can give other numbers after the mode, selection or
 * bracket changes.
 */
#include "data/stats/CharacterInfo.h"

#include "data/Saturating.h"
#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/match/HumanFighter.h"
#include "data/match/LessonFlags.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/resources/Asset.h"

namespace vq {

namespace {

constexpr float kHpPerLevel = 0.1f;
constexpr float kHpPerRankUp = 0.5f;
constexpr float kSpeedPerLevel = 0.01f;
constexpr float kTutorialKi = 300;

constexpr int kLeastEnemyHp = 100;
constexpr int kTutorHp = 400;
constexpr std::array kTournamentHpFactors{1.5f, 2.0f, 2.5f, 3.0f};

bool InTournament() {
    return GameManager::I().gameMode == GameMode::TOURNAMENT;
}

int Round() {
    return DataManager::I().tournamentData.roundCurrent;
}

// Adds 50 for each round already passed: a start of 200 gives 300 in round 2.
float GrownByRound(int firstRound) {
    return float(firstRound + 50 * Round());
}

// Scales with the player's maxHP, which must be set before the enemy's health is asked for. At
// 1000, round 1 gives 2000; once the bracket is over no factor applies and the result is 1000.
int TournamentHp() {
    const int playerHp = Shared<HumanFighter>().maxHP;
    return InRange(Round(), kTournamentHpFactors) ? ToInt(float(playerHp) * kTournamentHpFactors[Round()]) : playerHp;
}

// Growth rises with the level and again at every fifth one. For a base of 1000 at level 10 on map
// 0, without a boss, the rate is 0.15 + 2 * 0.1 = 0.35, which adds about 3500 and gives about
// 4500. A hard level or a nonzero dif doubles that. The product is taken in 64 bits so that it
// cannot overflow an int.
int CampaignHp(int base) {
    const int level = CampaignSelection::TotalLevelSelected();
    if (level <= 0) return TutorialFlags::isTutorial() ? kTutorHp : kLeastEnemyHp;

    const GameManager& match = GameManager::I();
    const float start = match.isLevelBoss(CampaignSelection::LevelSelected()) ? 0.3f : 0.15f;
    const int fives = level / 5;
    const float rate = start + float(fives) * (CampaignSelection::MapSelected() < 2 ? 0.1f : 0.2f);
    const int hp = std::max(kLeastEnemyHp, SaturatingAdd(base, ToInt(rate * float(std::int64_t{base} * level))));
    return match.IsHardLevel() || match.dif() != 0 ? SaturatingAdd(hp, hp) : hp;
}

}  // namespace

void CharacterInfo::describe(Schema<CharacterInfo>& schema) {
    VQ_FIELDS(fighterName, ID, animatorController, maxHP, dameScale, def, coolDownBeam, coolDownUltra, moveSpd, kiColor,
              ghostColor, animIdle, normalMoveData, ultimateMoveData, ultraMoveData, superMoveData, chargeEnergyData,
              counterStateData, dashStateData, atkData, hitDataList, soundData);
}

CharacterInfo CharacterInfo::Load(std::string_view path) {
    CharacterInfo info = LoadAsset<CharacterInfo>(path);
    for (HitData& hit : info.hitDataList) {
        // Scaling happens once, at loading, so later damage figures already include it. A hit that
        // does damage keeps at least 1: 3 scaled by 0.1 rounds to 0 and becomes 1. Zero and
        // negative values stay as they are.
        if (hit.dame > 0) hit.dame = std::max(1, ToInt(std::round(float(hit.dame) * info.dameScale)));
    }
    return info;
}

CharacterInfo CharacterInfo::OfHero(int id) {
    return Load("CharacterInfo/Hero/" + ConfigDataManager::Hero(id).getLevelData());
}

CharacterInfo CharacterInfo::OfEnemy(int id) {
    return Load("CharacterInfo/AI_" + ConfigDataManager::Enemy(id).GetLevelData().at(0));
}

// Features and rank build on the levelled base, not on maxHP. With maxHP 1000, level 5 and two
// rank-ups, the base is 1500 and rank adds 1500, before features and the talent. extraRankUps
// counts ranks the hero does not have yet.
int CharacterInfo::HeroHP(int level, int extraRankUps) const {
    const int rankUps = ConfigDataManager::Hero(ID).getRank_Upped() + extraRankUps;
    const int base = maxHP + ToInt(float(level * maxHP) * kHpPerLevel);
    const int features = ToInt(GameManager::I().GetValueBonus(ID, float(base), FeatureOption::HP));
    const int rank = ToInt(float(rankUps * base) * kHpPerRankUp);
    return base + features + rank + ToInt(ConfigDataManager::Talent(ETalent::STRENGTH));
}

// A hard level halves the asset's health and leaves out level, rank, features and talent.
int CharacterInfo::getMaxHP(int level) const {
    LogDebug("talentHp_________{}", ToInt(ConfigDataManager::Talent(ETalent::STRENGTH)));
    return GameManager::I().IsHardLevel() ? maxHP / 2 : HeroHP(level, 0);
}

float CharacterInfo::getMaxKI() const {
    if (TutorialFlags::isTutorial()) return kTutorialKi;
    const int base = ConfigDataManager::Hero(ID).GetKI_RankCurrent();
    const int features = ToInt(GameManager::I().GetValueBonus(ID, float(base), FeatureOption::KI));
    return float(base + features + ToInt(ConfigDataManager::Talent(ETalent::ENERGY)));
}

// The feature bonus is worked out from the unlevelled base. Level 10 turns a base of 200 into 220,
// plus that bonus.
float CharacterInfo::HeroSpeed(float base, int level) const {
    const float features = GameManager::I().GetValueBonus(ID, base, FeatureOption::Speed);
    return features + (base + base * float(level) * kSpeedPerLevel);
}

// Combines both axes as a vector's length, so 300 and 400 give 500.
int CharacterInfo::totalMoveSpeed(int level) const {
    return ToInt(Vec2{getMoveSpeed_X(level), getMoveSpeed_Y(level)}.Length());
}

int CharacterInfo::totalDamage(int level) const {
    int total = 0;
    for (const HitData& hit : hitDataList) total += hit.getDamage(level, ID);
    return total;
}

int CharacterInfo::totalDamage_NextRank(int level) const {
    int total = 0;
    for (const HitData& hit : hitDataList) total += hit.getDamage_NextRank(level, ID);
    return total;
}

float CharacterInfo::getMoveSpeed_X_NPC() const {
    return InTournament() ? GrownByRound(200) : moveSpd.x;
}

float CharacterInfo::getMoveSpeed_Y_NPC() const {
    return InTournament() ? GrownByRound(150) : moveSpd.y;
}

// In the campaign each map adds 50 to 150, so map 1 gives 200, and the cap of 400 is reached at
// map 5.
float CharacterInfo::getMaxKI_NPC() const {
    if (InTournament()) return GrownByRound(150);
    return float(std::clamp(CampaignSelection::MapSelected() * 50 + 150, 100, 400));
}

int CharacterInfo::getMaxHP_NPC() const {
    return InTournament() ? TournamentHp() : CampaignHp(maxHP);
}

}  // namespace vq
