// How the modelled player plays. They never replay a level, double a reward by video, or touch the free packs, the
// wheel, the pass, the fragment converter or the arena, so most people will be somewhat richer.
#pragma once

namespace vq::assume {

inline constexpr int kLevelsADay = 5;
/// One for every four minutes of play.
inline constexpr int kOnlineGiftsADay = 3;
/// Every second win keeps more than half of the health, for the third star.
inline constexpr int kWinsPerThirdStar = 2;
/// Each hero's career is played with so many runs of luck, and the middle one counts.
inline constexpr int kRunsOfLuck = 5;

}  // namespace vq::assume
