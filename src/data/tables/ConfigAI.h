#pragma once

#include <vector>

#include "data/tables/ZRDataTable.h"

namespace vq {

template <class T>
class Schema;

/// How the computer fights at one AI level. Ranges are in world units, times in seconds and rates in percent.
struct ConfigAIRecord {
    static void describe(Schema<ConfigAIRecord>& schema);

    int id = 0;
    int diffcult = 0;

    float melee_range = 0;
    float defend_move_range = 0;  ///< Within this it answers the opponent's close attacks.
    float strong_atk_range = 0;   ///< From this it starts the strong dash.

    int defend_rate = 0;              ///< Block a shot or a skill.
    int counter_atk_rate = 0;         ///< Block a combo.
    int counter_strong_atk_rate = 0;  ///< Meet a strong dash with a combo.
    int counter_counter_rate = 0;     ///< Meet a counter stance with a strong dash.
    int counter_block_rate = 0;       ///< Turn a blocked combo into a strong dash.
    int block_counter_rate = 0;       ///< Strike back after a block.

    int melee_rate = 0;
    int atk_combo_rate = 0;   ///< The combo's share of melee.
    int atk_strong_rate = 0;  ///< The strong dash's share; the counter has the rest.
    int counter_tate = 0;
    int stop_atk_rate = 0;  ///< Give up a combo that missed.

    int dash_counter_rate = 0;      ///< Dash at a skill's wind-up.
    int dash_atk_combo_rate = 0;    ///< Dash after a whole combo.
    int dash_atk_strong_rate = 0;   ///< Dash after a strong dash.
    int dash_atk_counter_rate = 0;  ///< Dash after a counter.

    int normal_skill_rate = 0;
    int super_skill_rate = 0;
    int ultra_skill_rate = 0;
    int charge_rate = 0;
    int transorm_rate = 0;

    float action_delay = 0;  ///< Before a close attack starts.
    float idle_time = 0;     ///< The pause before a decision.
};

/// A row's position is its AI level.
struct ConfigAI : ZRDataTable<ConfigAIRecord> {
    static void describe(Schema<ConfigAI>& schema);

    std::vector<ConfigAIRecord> GetAiLevel(int difficult) const;
};

}  // namespace vq
