/*
 * Turns a hit's base damage into what it deals, by one path for heroes and two for the computer.
 * The tournament path runs the hero formula for the player's own hero and level, then scales the
 * result by round. The campaign path starts from the base damage and the selected level, and takes
 * no account of the player's hero.
 */
#include "data/stats/HitData.h"

#include "data/Saturating.h"
#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/match/HumanFighter.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"

namespace vq {

namespace {

constexpr float kGrowthPerLevel = 0.1f;
constexpr float kGrowthPerRankUp = 0.3f;
constexpr std::array kTournamentFactors{2.0f, 2.5f, 3.0f, 3.5f};
constexpr int kRiggedLevelFactor = 3;
constexpr int kHardTrackFactor = 5;

// Rank-ups and the POWER talent each take a share of the levelled base, so they add up and do not
// compound. Base damage 100 at level 10 gives a base of 200, and two rank-ups add 0.3 * 2 * 200 =
// 120.
int HeroDamage(int dame, int level, int hero, int extraRankUps) {
    const int rankUps = ConfigDataManager::Hero(hero).getRank_Upped() + extraRankUps;
    // The product is taken in 64 bits, because level times damage could overflow an int.
    const float base = float(dame) + float(std::int64_t{level} * dame) * kGrowthPerLevel;
    const int bonus = ToInt(GameManager::I().GetValueBonus(hero, base, FeatureOption::Damge));
    const float power = base * ConfigDataManager::Talent(ETalent::POWER);
    return ToInt(base + float(bonus) + base * kGrowthPerRankUp * float(rankUps) + power);
}

// A round outside the factor table leaves the damage unscaled.
int TournamentDamage(const HitData& hit) {
    const int damage = hit.getDamage(Shared<HumanFighter>().level, GameManager::I().player());
    const int round = DataManager::I().tournamentData.roundCurrent;
    return InRange(round, kTournamentFactors) ? ToInt(float(damage) * kTournamentFactors[round]) : damage;
}

// The rate grows by 0.02 for every five full levels. At level 12 it is 0.15 + 2 * 0.02 = 0.19, so
// base damage 100 becomes about 100 + 0.19 * 1200 = 328.
int CampaignDamage(int dame) {
    const int level = CampaignSelection::TotalLevelSelected();
    const int fives = level / 5;
    const float rate = 0.15f + float(fives) * 0.02f;
    const std::int64_t damage = SaturatingAdd(dame, ToInt(rate * float(std::int64_t{level} * dame)));
    // A hard level returns here, so its factor never multiplies with the one below.
    if (GameManager::I().IsHardLevel()) return Saturated(damage * kRiggedLevelFactor);
    return Saturated(GameManager::I().dif() != 0 ? damage * kHardTrackFactor : damage);
}

}  // namespace

void HitData::describe(Schema<HitData>& schema) {
    VQ_FIELDS(index, hitType, hitDirection, dame, hitFx, useFxWithRankUp, hitFxs, hitSound, pushForce, friction,
              stunTime, moveTime, canCounter, canBreakBlock);
}

int HitData::getDamage(int level, int ID) const {
    return HeroDamage(dame, level, ID, 0);
}

// Only the rank-up count differs from getDamage, so the gain is about 30 % of the levelled base.
int HitData::getDamage_NextRank(int level, int ID) const {
    return HeroDamage(dame, level, ID, 1);
}

int HitData::getDamage_NPC() const {
    return GameManager::I().gameMode == GameMode::TOURNAMENT ? TournamentDamage(*this) : CampaignDamage(dame);
}

}  // namespace vq
