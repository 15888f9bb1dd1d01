#pragma once

#include <vector>

#include "data/Enums.h"

namespace vq {

struct TalentDataNode {
    ETalent talent = ETalent::STRENGTH;
    int level = -1;  ///< -1 until the talent is opened.

    bool operator==(const TalentDataNode&) const = default;
};

struct TalentData {
    int upgradeCount = 0;  ///< Upgrades done.
    int upgradeSlot = 0;   ///< Upgrades granted.
    std::vector<TalentDataNode> talents = AllLocked();

    static std::vector<TalentDataNode> AllLocked();

    bool IsSound() const;
    bool operator==(const TalentData&) const = default;
};

/// The part of `DataManager` that keeps the talent levels.
class Talents {
public:
    static constexpr const char* talentDataKey = "morvask.talen.data";

    TalentData talentData;

    void LoadTalentData();
    void SaveTalentData();
    /// Grants, once, the upgrades earned by levels that were cleared before there was a talent record.
    void CheckFirstTalent();

    /// -1 for a talent that is not yet opened.
    int GetTalentLevel(ETalent talent) const;
    void UpgradeTalent(ETalent talent);
    int GetTalentUpgradeCount() const { return talentData.upgradeCount; }
    void AddSlotTalentUpgrade();
    bool CanUpgradeTalent() const { return talentData.upgradeCount < talentData.upgradeSlot; }
    bool IsMaxUpgradeTalent() const;
};

}  // namespace vq
