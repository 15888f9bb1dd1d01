// The rules of a battle that need no battle to be asked.
#pragma once

#include <algorithm>
#include <array>

#include "data/GameConfig.h"

namespace vq {

inline constexpr float kTimeStarSeconds = 180;
inline constexpr int kFreeSpinOffersPerDay = 5;

/// The first two chapters and the tutorial have their own stage; everything else takes the one that was drawn.
constexpr int StageFor(int chapter, bool isTutorial, int drawn) {
    return chapter < 2 || isTutorial ? std::max(0, chapter) : drawn;
}

/// For the win, for being quick, and for keeping more than half of the health.
constexpr std::array<bool, kStarsPerLevel> StarsOfWin(float fightTime, int hp, int maxHP) {
    return {true, fightTime<kTimeStarSeconds, hp> maxHP / 2};
}

/// Whether the first clear of a level earns a talent upgrade.
constexpr bool EarnsTalentSlot(int level, int chapter) {
    return level > 3 || chapter > 1;
}

}  // namespace vq
