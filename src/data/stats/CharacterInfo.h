#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/stats/HitData.h"
#include "data/stats/MoveData.h"
#include "platform/core/Color.h"

namespace vq {

/// A fighter's stat asset, and the formulas that turn its base values into those of a fight.
class CharacterInfo {
public:
    static void describe(Schema<CharacterInfo>& schema);

    /// A private copy of an asset, with `dameScale` applied to its hits.
    static CharacterInfo Load(std::string_view path);
    /// The asset of a row of the hero table, at the hero's rank.
    static CharacterInfo OfHero(int id);
    static CharacterInfo OfEnemy(int id);

    CharacterInfo() { ultimateMoveData.anim = "Skill_Ultimate_1"; }

    std::string fighterName;
    int ID = 0;                      ///< A hero's row.
    std::string animatorController;  ///< The skin.
    int maxHP = 0;
    float dameScale = 1;  ///< Fighters share their hit records; this is how much harder or softer this one hits.
    int def = 0;
    float coolDownBeam = 5;
    float coolDownUltra = 10;
    Vec2 moveSpd;
    Color kiColor;
    Color ghostColor;
    std::string animIdle = "idle_3_1";
    NormalMoveData normalMoveData;
    UltimateMoveData ultimateMoveData;
    UltraMoveData ultraMoveData;
    SuperMoveData superMoveData;
    ChargeEnergyData chargeEnergyData;
    CounterStateData counterStateData;
    DashStateData dashStateData;
    std::vector<AtkStateData> atkData;
    std::vector<HitData> hitDataList;
    std::vector<SoundData> soundData;

    // As a hero: by level, rank-ups, level features and talents.
    int getMaxHP(int level) const;
    int getMaxHP_NextRank(int level) const { return HeroHP(level, 1); }
    float getMaxKI() const;
    float getMoveSpeed_X(int level) const { return HeroSpeed(moveSpd.x, level); }
    float getMoveSpeed_Y(int level) const { return HeroSpeed(moveSpd.y, level); }
    int totalMoveSpeed(int level) const;
    int totalDamage(int level) const;
    int totalDamage_NextRank(int level) const;
    float getCoolDownBeam(int /*level*/) const { return coolDownBeam; }
    float getCoolDownUltra(int /*level*/) const { return coolDownUltra; }

    // As the computer's fighter: by campaign level or tournament round.
    float getMoveSpeed_X_NPC() const;
    float getMoveSpeed_Y_NPC() const;
    float getMaxKI_NPC() const;
    int getMaxHP_NPC() const;

private:
    int HeroHP(int level, int extraRankUps) const;
    float HeroSpeed(float base, int level) const;
};

}  // namespace vq
