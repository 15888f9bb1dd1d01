#pragma once

#include "tools/balance/Squad.h"

namespace vq {

/// Who works the controls: the playtest bot, somebody who only walks up and taps now and then, or nobody.
enum class Hands { Bot, Clumsy, Still };

/// Both ends included.
struct Band {
    float least = 0;
    float most = 0;

    bool Holds(float value) const { return value >= least && value <= most; }
};

/// One row of the table: a fight, played over many seeds, and what it should come to.
struct Trial {
    std::string name;
    std::string enemy;
    std::string battle;  ///< The playtest command that stages it.
    Squad squad;
    int track = 0;
    int progress = 0;  ///< The furthest level reached.
    int round = -1;    ///< Of the tournament, where the seed picks the enemy.
    Hands hands = Hands::Bot;
    Band winPercent{0, 100};
    Band medianSeconds{0, kLongestFight};

    /// A fight that lasts longer is not won.
    static constexpr float kLongestFight = 600;
};

struct Outcome {
    bool isWon = false;
    float seconds = 0;
    float dealt = 0;  ///< The share of the enemy's health; in 3v3, of the last one's to enter.
    float taken = 0;  ///< The share of the hero's.
};

Outcome Fight(const Trial& trial, int seed);

/// Fights every trial `seeds` times, each fight with the next seed, in so many processes. No game may be running.
std::vector<std::vector<Outcome>> FightAll(const std::vector<Trial>& trials, int firstSeed, int seeds, int jobs);

}  // namespace vq
