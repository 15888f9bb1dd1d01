#pragma once

#include "platform/core/Shared.h"

namespace vq {

/// What the stat formulas need of the player's fighter in the battle, which keeps it up to date: a tournament's
/// enemies are measured against it.
struct HumanFighter {
    int maxHP = 0;
    int level = 0;
};

}  // namespace vq
