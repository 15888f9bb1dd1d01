/*
 * Works out what a talent is worth and what the next upgrade costs, from the table's values and
 * the progress that DataManager holds for the player. The look-ups by talent go through Find, and
 * its callers turn a null result into 0.
 */
#include "data/tables/ConfigTalentData.h"

#include "data/Saturating.h"
#include "data/player/DataManager.h"
#include "platform/scene/Schema.h"

namespace vq {

void ConfigTalentDataNode::describe(Schema<ConfigTalentDataNode>& schema) {
    VQ_FIELDS(name, talent, values);
}

void ConfigTalentData::describe(Schema<ConfigTalentData>& schema) {
    VQ_FIELDS(upgradeCoinBase, upCoinRate, talentDatas);
}

// If a talent is listed twice, the first node counts. The pointer goes into talentDatas, so it is
// valid only while that vector is unchanged.
const ConfigTalentDataNode* ConfigTalentData::Find(ETalent talent) const {
    const auto found = std::ranges::find(talentDatas, talent, &ConfigTalentDataNode::talent);
    return found == talentDatas.end() ? nullptr : &*found;
}

float ConfigTalentData::GetTalentValue(ETalent talent) const {
    return GetTalentValue(talent, DataManager::I().GetTalentLevel(talent));
}

float ConfigTalentData::GetTalentValue(ETalent talent, int level) const {
    const ConfigTalentDataNode* node = Find(talent);
    return node && InRange(level, node->values) ? node->values[level] : 0;
}

float ConfigTalentData::GetTalentMax(ETalent talent) const {
    const ConfigTalentDataNode* node = Find(talent);
    return node ? node->GetMax() : 0;
}

// Levels count from 0, so three values give a highest level of 2.
int ConfigTalentData::GetTalentMaxLevel(ETalent talent) const {
    const ConfigTalentDataNode* node = Find(talent);
    return node ? Count(node->values) - 1 : 0;
}

bool ConfigTalentData::IsTalentMaxLevel(ETalent talent) const {
    return DataManager::I().GetTalentLevel(talent) >= GetTalentMaxLevel(talent);
}

// The price grows in a straight line, not by compounding. With a base of 100, a rate of 0.5 and
// three upgrades done, it is 100 + 0.5 * 100 * 3 = 250.
int ConfigTalentData::UpgradeCoin() const {
    const float growth = upCoinRate * float(upgradeCoinBase) * float(DataManager::I().GetTalentUpgradeCount());
    return SaturatingAdd(upgradeCoinBase, ToInt(growth));
}

int ConfigTalentData::MaxTalentsUpgrade() const {
    int total = 0;
    for (const ConfigTalentDataNode& node : talentDatas) total += Count(node.values);
    return total;
}

}  // namespace vq
