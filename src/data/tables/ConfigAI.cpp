/*
 * Lists the fields of the AI table and its rows, and picks out the rows of one difficulty.
 */
#include "data/tables/ConfigAI.h"

#include "platform/scene/Schema.h"

namespace vq {

void ConfigAIRecord::describe(Schema<ConfigAIRecord>& schema) {
    VQ_FIELDS(id, diffcult, melee_range, defend_move_range, strong_atk_range, defend_rate, counter_atk_rate,
              counter_strong_atk_rate, counter_counter_rate, counter_block_rate, block_counter_rate, melee_rate,
              atk_combo_rate, atk_strong_rate, counter_tate, stop_atk_rate, dash_counter_rate, dash_atk_combo_rate,
              dash_atk_strong_rate, dash_atk_counter_rate, normal_skill_rate, super_skill_rate, ultra_skill_rate,
              charge_rate, transorm_rate, action_delay, idle_time);
}

void ConfigAI::describe(Schema<ConfigAI>& schema) {
    VQ_FIELDS(records);
}

// Filters a copy, so the table itself keeps all its rows. The matches stay in table order, and a
// difficulty that no row has gives an empty vector.
std::vector<ConfigAIRecord> ConfigAI::GetAiLevel(int difficult) const {
    std::vector<ConfigAIRecord> rows = records;
    std::erase_if(rows, [&](const ConfigAIRecord& row) { return row.diffcult != difficult; });
    return rows;
}

}  // namespace vq
