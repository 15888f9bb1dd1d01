#pragma once

#include <array>
#include <vector>

#include "data/match/WeightedDraw.h"
#include "shell/common/Reward.h"

namespace vq {

/// One segment of the fortune wheel.
struct CasinoRewardConfig {
    Reward prize;
    int chance = 0;  ///< Its weight in the draw.
};

/// Clockwise from the top.
using WheelTable = std::array<CasinoRewardConfig, 8>;

/// The wheel of a player who has reached this chapter, counted from 0.
WheelTable WheelTableAt(int chapter);
int CoinSpinPrice(int chapter);

/// The index of one of `slots`, drawn by their `chance`.
template <class Slots>
int DrawSegment(const Slots& slots) {
    std::vector<int> chances;
    chances.reserve(std::size(slots));
    for (const auto& slot : slots) chances.push_back(slot.chance);
    return DrawWeighted(chances);
}

/// One of the wheel's heroes whom the player lacks; the last hero when there is none.
int DrawFeaturedHero();

}  // namespace vq
