#pragma once

#include <vector>

#include "data/stats/CharacterInfo.h"

namespace vq {

/// One member of a fighter's line-up.
struct BaseCharInfo {
    /// A row of the hero or the enemy table, as it enters a battle.
    static BaseCharInfo Load(int charId, bool isHero);
    /// The same with stat assets of the caller's choice.
    static BaseCharInfo Load(int charId, bool isHero, std::vector<CharacterInfo> levelPowerInfo);

    int charId = 0;
    bool isHero = false;
    int level = 0;
    int rankUp = 0;
    std::vector<CharacterInfo> levelPowerInfo;  ///< A stat asset for each power level.
    int maxHP = 0;
    int hp = 0;
    float maxKI = 0;
    float ki = 0;

    /// Takes the two maxima from a power level.
    void SetLimits(int powerLevel, float hpFactor);
    bool IsAlive() const { return hp > 0; }
    float HpShare() const { return maxHP > 0 ? float(hp) / float(maxHP) : 0; }
};

}  // namespace vq
