/*
 * Works out what is open from the player's saved progress. Normal progress drives the rest:
 * passing a chapter there opens its hard track, and beating its 3v3 team there opens the hard
 * team.
 */
#include "menus/campaign/CampaignRules.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"

namespace vq {

CampaignPlace TargetOn(int track) {
    const DataManager& data = DataManager::I();
    const bool isNormal = track == kNormalTrack;
    // Stored progress may run past the end; the clamp holds it on the last chapter or level, so
    // callers can use the result as an index.
    return {std::clamp(isNormal ? data.MapCurrent() : data.MapHardCurrent(), 0, kChapterCount - 1),
            std::clamp(isNormal ? data.LevelCurrent() : data.LevelHardCurrent(), 0, kLevelsPerChapter - 1)};
}

void OpenEarnedLevels() {
    DataManager& data = DataManager::I();
    data.OnUnlockedLevel(0, kNormalTrack, 0);
    // With MapCurrent at 3, the first hard level opens in chapters 0, 1 and 2.
    for (int chapter = 0; chapter < std::min(data.MapCurrent(), kChapterCount); ++chapter) {
        data.OnUnlockedLevel(0, kHardTrack, chapter);
        data.SetMapHardCurrent(chapter);
    }
}

bool IsHardTrackLocked() {
    return DataManager::I().MapCurrent() < 1;
}

bool IsChapterOpen(int chapter, int track) {
    const DataManager& data = DataManager::I();
    if (track == kNormalTrack) return chapter <= TargetOn(track).map;
    return chapter < data.MapCurrent() && chapter <= data.MapHardCurrent();
}

int CountOpenLevels(int chapter, int track) {
    int open = 0;
    for (int level = 0; level < kLevelsPerChapter; ++level) {
        open += DataManager::I().OnGetUnlockLevel(level, track, chapter);
    }
    return open;
}

bool IsBossTeamOpen(int chapter, int track) {
    const DataManager& data = DataManager::I();
    if (track != kNormalTrack) return data.GetCompletedMap3vs3(chapter, kNormalTrack);
    if (chapter != data.MapCurrent()) return chapter < data.MapCurrent();
    return data.GetCompletedLevel(kLevelsPerChapter - 1, GameManager::I().dif(), chapter);
}

int SuggestedBossTeam(int track) {
    int suggested = 0;
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        if (!IsBossTeamOpen(chapter, track)) continue;
        suggested = chapter;
        // On the hard track an open team is one already beaten on the normal track, so this does
        // not stop the search there and the furthest open team wins.
        if (!DataManager::I().GetCompletedMap3vs3(chapter, kNormalTrack)) break;
    }
    return suggested;
}

}  // namespace vq
