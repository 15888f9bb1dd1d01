/*
 * Works out where a campaign win leads and which stars it adds. ReachLevel moves a track's marker
 * and opens the level, while PutStarsOnBar records new stars and deals a bundle each time the bar
 * fills. Maps and levels count from 0 throughout; only Number adds 1 for the player.
 */
#include "match/results/CampaignWin.h"

#include <algorithm>
#include <functional>

#include "data/match/CampaignSelection.h"
#include "data/player/DataManager.h"
#include "match/results/RewardParams.h"
#include "match/results/StarTally.h"
#include "platform/text/Format.h"

namespace vq {

namespace {

constexpr int kLastLevel = kLevelsPerChapter - 1;

void MoveNormalTarget(DataManager& data, CampaignPlace place) {
    // The chapter is compared first, so map 2, level 0 lies beyond map 1, level 7. Replaying an
    // earlier or equal level never moves the marker back.
    if (std::pair(place.map, place.level) <= std::pair(data.MapCurrent(), data.LevelCurrent())) return;
    data.SetMapCurrent(place.map);
    data.SetLevelCurrent(place.level);
}

void MoveHardTarget(DataManager& data, CampaignPlace place) {
    if (data.MapHardCurrent() < place.map) {
        data.SetMapHardCurrent(place.map);
        data.SetLevelHardCurrent(place.level);
    } else if (place.map == data.MapCurrent() && data.LevelHardCurrent() < place.level) {
        // Within a chapter the hard marker only moves in the normal track's furthest one.
        data.SetLevelHardCurrent(place.level);
    }
}

}  // namespace

// A negative selection is read as 0.
CampaignPlace CampaignPlace::Selected() {
    return {std::max(0, CampaignSelection::MapSelected()), std::max(0, CampaignSelection::LevelSelected())};
}

void CampaignPlace::Select() const {
    CampaignSelection::MapSelected() = map;
    CampaignSelection::LevelSelected() = level;
}

std::string CampaignPlace::Number() const {
    return Format("{0}-{1}", map + 1, level + 1);
}

// Counts from 0, unlike Number: map 0, level 4 gives "4" here and "1-5" there.
std::string CampaignPlace::TotalText() const {
    return ToText(level + map * kLevelsPerChapter);
}

bool CampaignPlace::EndsChapter() const {
    return level >= kLastLevel && map < kChapterCount - 1;
}

// The minimum holds the place at the last level when no chapter follows.
CampaignPlace CampaignPlace::Next() const {
    return EndsChapter() ? CampaignPlace{map + 1, 0} : CampaignPlace{map, std::min(level + 1, kLastLevel)};
}

void ReachLevel(CampaignPlace place, int dif) {
    DataManager& data = DataManager::I();
    if (dif == 0) MoveNormalTarget(data, place);
    if (dif == 1) MoveHardTarget(data, place);
    // Runs even when the marker stays put, and writes only if the level is not open yet.
    if (data.OnGetUnlockLevel(place.level, dif, place.map) != 1) data.OnUnlockedLevel(place.level, dif, place.map);
}

// After a hard chapter's last level the answer is the won level itself, so reaching it opens
// nothing new. On the normal track the same win leads to level 0 of the next map.
CampaignPlace NextPlace(CampaignPlace won, int dif) {
    return dif != 0 && won.EndsChapter() ? won : won.Next();
}

bool StarsOnBar::IsAnyNew() const {
    return std::ranges::any_of(isNew, std::identity{});
}

StarsOnBar PutStarsOnBar(CampaignPlace won, int dif, const StarFlags& earned, bool isLesson) {
    DataManager& data = DataManager::I();
    StarsOnBar put{.before = data.StarReward()};
    for (int star = 0; star < kStarsPerLevel; ++star) {
        // Each star is checked by itself: if the level holds star 0 and the win earns stars 0 and
        // 1, only star 1 is new.
        put.isNew[star] = earned[star] && data.GetStarLevel(won.level, dif, won.map, star) <= 0;
        if (put.isNew[star] && !isLesson) data.SetStarLevel(won.level, dif, won.map, star);
    }
    // A bar that an earlier fight left full is opened by the popup that shows this win.
    if (!put.IsAnyNew()) return put;
    // Works on a copy, so put.before keeps the count from before the win.
    StarTally bar{put.before};
    for (const bool isNew : put.isNew) {
        if (bar.Take(isNew)) put.bundles.push_back(DealStarBundle());
    }
    data.SetStarReward(bar.stars);
    return put;
}

std::shared_ptr<DealtCards> DealStarBundle() {
    RewardParams bundle;
    bundle.OnGetEpicData2();
    return bundle.Deal();
}

}  // namespace vq
