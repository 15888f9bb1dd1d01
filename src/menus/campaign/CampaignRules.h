/// What is open in the campaign and in its 3v3 fights. A track is `kNormalTrack` or `kHardTrack`.
#pragma once

#include "match/results/CampaignWin.h"

namespace vq {

inline constexpr int kNormalTrack = 0;
inline constexpr int kHardTrack = 1;

/// The level to play next.
CampaignPlace TargetOn(int track);

/// Opens the very first level, and the hard track of every chapter that the player has passed.
void OpenEarnedLevels();
bool IsHardTrackLocked();
bool IsChapterOpen(int chapter, int track);
int CountOpenLevels(int chapter, int track);

bool IsBossTeamOpen(int chapter, int track);
/// The team that the arena shows first: the furthest open one, but on the normal track none past an unbeaten one.
int SuggestedBossTeam(int track);

}  // namespace vq
