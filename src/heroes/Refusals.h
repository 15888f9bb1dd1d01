#pragma once

#include "heroes/HeroGrowth.h"

namespace vq {

/// Tells the player what a hero's step lacks, and offers the way to where it is earned.
void ExplainRefusal(int hero, const Refusal& refusal);

}  // namespace vq
