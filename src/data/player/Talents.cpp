/*
 * Keeps the talent record and its two counters: upgrades done and upgrades granted. Loading comes
 * first, since the other methods work on the copy in memory; every change to it after that is
 * saved at once. A player without a usable record is granted upgrades for levels already cleared,
 * guarded by a flag stored under its own key.
 */
#include "data/player/Talents.h"

#include <algorithm>

#include "data/GameConfig.h"
#include "data/Saturating.h"
#include "data/player/CampaignProgress.h"
#include "data/player/StoredRecord.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/storage/Preferences.h"

namespace vq {

namespace {

constexpr const char* kGrantedKey = "morvask.talen.data.first";

// The grant looks at neither the last chapter nor any chapter's last level.
constexpr int kGrantChapters = 10;
constexpr int kGrantLevels = 14;
constexpr int kFirstGrantingLevel = 4;

int MaxUpgrades() {
    return ConfigDataManager::configTalentData().MaxTalentsUpgrade();
}

// Visits levels 4 to 13 of the first map and 0 to 13 of the nine others, 136 in all, and adds up
// what the campaign reports for each.
int CountGrantingLevels() {
    const CampaignProgress campaign;
    int cleared = 0;
    for (int map = 0; map < kGrantChapters; ++map) {
        for (int level = map == 0 ? kFirstGrantingLevel : 0; level < kGrantLevels; ++level) {
            cleared += campaign.GetCompletedLevel(level, 0, map);
        }
    }
    return cleared;
}

}  // namespace

std::vector<TalentDataNode> TalentData::AllLocked() {
    std::vector<TalentDataNode> nodes;
    nodes.reserve(kTalentCount);
    for (int i = 0; i < kTalentCount; ++i) nodes.push_back({static_cast<ETalent>(i)});
    return nodes;
}

bool TalentData::IsSound() const {
    const auto opened = [](const TalentDataNode& node) { return node.level >= -1; };
    return upgradeCount >= 0 && upgradeSlot >= 0 && Count(talents) == kTalentCount &&
           std::ranges::all_of(talents, opened);
}

void Talents::LoadTalentData() {
    // Must be asked before ReadRecord, which moves a damaged text away from this key; afterwards a
    // damaged record would look like one that never existed.
    const bool existed = !Prefs().GetString(talentDataKey).empty();
    const std::optional<TalentData> stored = ReadRecord<TalentData>(talentDataKey);
    talentData = stored.value_or(TalentData{});
    if (stored) return;
    // A level grants its upgrade only once, so those of a damaged record would be gone for good.
    if (existed) Prefs().SetInt(kGrantedKey, 0);
    CheckFirstTalent();
}

void Talents::SaveTalentData() {
    WriteRecord(talentDataKey, talentData);
}

// The sum is capped at the table's maximum: with no slots yet and 20 levels counted, the player
// gets 20 or the maximum, whichever is less.
void Talents::CheckFirstTalent() {
    if (Prefs().GetInt(kGrantedKey) == 1) return;
    Prefs().SetInt(kGrantedKey, 1);
    talentData.upgradeSlot = std::min(SaturatingAdd(talentData.upgradeSlot, CountGrantingLevels()), MaxUpgrades());
    SaveTalentData();
}

int Talents::GetTalentLevel(ETalent talent) const {
    return InRange(int(talent), talentData.talents) ? talentData.talents[int(talent)].level : -1;
}

// The first upgrade takes a talent from -1 to 0, which opens it. CanUpgradeTalent is not tested
// here, so a caller must do that first.
void Talents::UpgradeTalent(ETalent talent) {
    if (InRange(int(talent), talentData.talents)) {
        talentData.talents[int(talent)].level = SaturatingAdd(GetTalentLevel(talent), 1);
    }
    talentData.upgradeCount = SaturatingAdd(talentData.upgradeCount, 1);
    SaveTalentData();
}

void Talents::AddSlotTalentUpgrade() {
    if (talentData.upgradeSlot >= MaxUpgrades()) return;
    ++talentData.upgradeSlot;
    SaveTalentData();
}

bool Talents::IsMaxUpgradeTalent() const {
    return talentData.upgradeCount >= MaxUpgrades();
}

}  // namespace vq
