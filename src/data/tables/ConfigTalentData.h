#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"

namespace vq {

template <class T>
class Schema;

struct ConfigTalentDataNode {
    static void describe(Schema<ConfigTalentDataNode>& schema);

    std::string name;
    ETalent talent = ETalent::STRENGTH;
    std::vector<float> values;  ///< By level.

    float GetMax() const { return values.empty() ? 0 : values.back(); }
};

/// What the talents are worth and what they cost. A missing talent or level is worth 0.
class ConfigTalentData {
public:
    static void describe(Schema<ConfigTalentData>& schema);

    int upgradeCoinBase = 0;
    float upCoinRate = 0;  ///< The share of the base price that each upgrade done adds.
    std::vector<ConfigTalentDataNode> talentDatas;

    /// At the player's level.
    float GetTalentValue(ETalent talent) const;
    float GetTalentValue(ETalent talent, int level) const;
    float GetTalentMax(ETalent talent) const;
    int GetTalentMaxLevel(ETalent talent) const;
    bool IsTalentMaxLevel(ETalent talent) const;

    /// The price of the player's next upgrade.
    int UpgradeCoin() const;
    /// How many upgrades there are in all.
    int MaxTalentsUpgrade() const;

private:
    const ConfigTalentDataNode* Find(ETalent talent) const;
};

}  // namespace vq
