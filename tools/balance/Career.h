#pragma once

#include "tools/balance/Squad.h"

namespace vq {

class Playtest;

/// What a player brings to each level of the campaign, by the level's number over all chapters.
using Career = std::vector<Squad>;

/// Starts a game that stores nothing, past the tutorial.
void StartUnsaved(Playtest& game, int seed);

/// A player of middling luck who spends everything on one hero. Without spin tickets some stay out of reach.
Career CareerOf(int hero);
/// At each level, the strongest of all heroes' careers.
Career BestCareer();

}  // namespace vq
