/*
 * Keeps campaign and 3v3 progress as separate integers in the preferences, under keys built from
 * level, track and map. Nothing is cached here: getters read the store and setters write to it, so
 * callers see a change at once. The exception in form is a pending win, which is stored as one
 * record from CacheLevelWin until ClearCacheLevelWin.
 */
#include "data/player/CampaignProgress.h"

#include <fmt/format.h>

#include "data/Saturating.h"
#include "data/player/StoredRecord.h"
#include "platform/storage/Preferences.h"

namespace vq {

namespace {

constexpr const char* kMapKey = "campaign.target.map";
constexpr const char* kLevelKey = "campaign.target.level";
constexpr const char* kHardMapKey = "campaign.target.map.hard";
constexpr const char* kHardLevelKey = "campaign.target.level.hard";
constexpr const char* kStarRewardKey = "campaign.starreward";
constexpr const char* kWinKey = "cache.win.level";

// These formats are the save format. Changing a character or the order of the numbers would leave
// players' earlier progress unread.
std::string UnlockedKey(int level, int dif, int map) {
    return fmt::format("storymode.level.{}.dif.{}.map{}", level, dif, map);
}

std::string CompletedKey(int level, int dif, int map) {
    return fmt::format("campaign.complete.level.{}.dif.{}.map{}", level, dif, map);
}

std::string StarKey(int level, int dif, int map, int st) {
    return fmt::format("campaign.star.level.{}.dif.{}.map{}.st{}", level, dif, map, st);
}

std::string Completed3vs3Key(int map, int dif) {
    return fmt::format("3vs3.complete.map{}.dif.{}", map, dif);
}

// There is no dot between `dif` and the number here, unlike in the other keys. Stored counts
// depend on that exact spelling.
std::string Reward3vs3Key(int map, int dif) {
    return fmt::format("3vs3.claim.count.map{}.dif{}", map, dif);
}

}  // namespace

void CampaignProgress::OnUnlockedLevel(int level, int dif, int map) {
    Prefs().SetInt(UnlockedKey(level, dif, map), 1);
}

int CampaignProgress::OnGetUnlockLevel(int level, int dif, int map) const {
    return Prefs().GetInt(UnlockedKey(level, dif, map));
}

void CampaignProgress::SetCompletedLevel(int level, int dif, int map) {
    Prefs().SetInt(CompletedKey(level, dif, map), 1);
}

bool CampaignProgress::GetCompletedLevel(int level, int dif, int map) const {
    // Any value other than 1 counts as not completed.
    return Prefs().GetInt(CompletedKey(level, dif, map)) == 1;
}

// Each star has its own key, so stars earned in different attempts add up, and a worse replay
// takes none away.
void CampaignProgress::SetStarLevel(int level, int dif, int map, int st) {
    Prefs().SetInt(StarKey(level, dif, map, st), 1);
}

int CampaignProgress::GetStarLevel(int level, int dif, int map, int st) const {
    return Prefs().GetInt(StarKey(level, dif, map, st));
}

void CampaignProgress::SetCompletedMap3vs3(int map, int dif) {
    Prefs().SetInt(Completed3vs3Key(map, dif), 1);
}

bool CampaignProgress::GetCompletedMap3vs3(int map, int dif) const {
    return Prefs().GetInt(Completed3vs3Key(map, dif)) == 1;
}

void CampaignProgress::Add3vs3RewardCount(int map, int dif) {
    // Saturating keeps a full counter at its maximum. Wrapped to a negative number, it would pass
    // the reward limit in GetGem3vs3Reward again.
    Prefs().SetInt(Reward3vs3Key(map, dif), SaturatingAdd(Get3vs3RewardCount(map, dif), 1));
}

int CampaignProgress::Get3vs3RewardCount(int map, int dif) const {
    return Prefs().GetInt(Reward3vs3Key(map, dif));
}

int CampaignProgress::MapCurrent() const {
    return Prefs().GetInt(kMapKey);
}

// Writes what it is given, even a lower map, and leaves the level alone. The caller has to move
// both together and keep them from going back.
void CampaignProgress::SetMapCurrent(int map) {
    Prefs().SetInt(kMapKey, map);
}

int CampaignProgress::LevelCurrent() const {
    return Prefs().GetInt(kLevelKey);
}

void CampaignProgress::SetLevelCurrent(int level) {
    Prefs().SetInt(kLevelKey, level);
}

// The hard track has its own pair of keys, so progress on one track does not touch the other.
int CampaignProgress::MapHardCurrent() const {
    return Prefs().GetInt(kHardMapKey);
}

void CampaignProgress::SetMapHardCurrent(int map) {
    Prefs().SetInt(kHardMapKey, map);
}

int CampaignProgress::LevelHardCurrent() const {
    return Prefs().GetInt(kHardLevelKey);
}

void CampaignProgress::SetLevelHardCurrent(int level) {
    Prefs().SetInt(kHardLevelKey, level);
}

int CampaignProgress::StarReward() const {
    return Prefs().GetInt(kStarRewardKey);
}

// Replaces the total; to add stars, read StarReward first.
void CampaignProgress::SetStarReward(int stars) {
    Prefs().SetInt(kStarRewardKey, stars);
}

// There is a single slot, so a second win overwrites one that is still pending. Clear it once the
// win is committed, or it will be found again at the next look.
void CampaignProgress::CacheLevelWin(const WinCache& winCache) {
    WriteRecord(kWinKey, winCache);
}

WinCache CampaignProgress::GetCacheLevelWin() const {
    // The blank record has isWin false, which tells it from a real win; its level, map and track
    // of 0 do not.
    return ReadRecord<WinCache>(kWinKey).value_or(WinCache{});
}

void CampaignProgress::ClearCacheLevelWin() {
    ClearRecord(kWinKey);
}

}  // namespace vq
