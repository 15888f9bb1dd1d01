#pragma once

/// What a running state is told by its fighter's blows and by its skill objects.
namespace vq {

/// The attacker's own blow has landed, or was blocked.
struct AtkReloadParam {
    bool isHitOP = false;
    bool isHitBlock = false;
};

/// From a skill object to the move that launched it.
struct SuperSkillReloadParam {
    bool isEndSkill = false;
    bool isHitSuperSkill = false;  ///< A contest of taps now holds the move.
    bool isLosehitFight = false;   ///< The beam was pushed back to nothing. Comes before the other two.
};

}  // namespace vq
