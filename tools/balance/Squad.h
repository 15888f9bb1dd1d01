#pragma once

#include <string>
#include <vector>

#include "data/player/Talents.h"

namespace vq {

struct GrownHero {
    int id = 0;
    int level = 0;  ///< Counted from 0.
    int rankUps = 0;
};

/// What a player brings to a fight. Its functions need a running game.
struct Squad {
    /// The first fights, the next two join it in 3v3, and the rest only lend their shared bonuses.
    std::vector<GrownHero> heroes;
    TalentData talents;
    /// The leader's health times its damage, where 1 is the first hero at the start.
    float power = 0;

    /// The played hero as it is now.
    static Squad OfPlayer();
    /// Every hero and talent at the top, the strongest hero first.
    static Squad FullyGrown();

    /// Makes a new player into this one.
    void Install() const;
    /// "Tavri 12 +1": the leader, its level as shown, and its rank-ups.
    std::string Describe() const;
};

}  // namespace vq
