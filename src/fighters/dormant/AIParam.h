#pragma once

namespace vq {

/// An older shape of the AI's tuning, kept beside the AI table's row. The AI decides by the row alone.
struct AIParam {
    float meleeRange = 70;
    float defendMoveRange = 100;
    float strongAtkRange = 100;

    int defendRate = 0;
    int dashCounterRate = 0;
    int counterAtkRate = 0;
    int counterStrongAtkRate = 0;
    int counterCounterRate = 0;
    int counterBlockRate = 0;
    int blockCounterRate = 0;
    int meleeRate = 0;
    int atkComboRate = 0;
    int atkStrongRate = 0;
    int counterRate = 0;
    int stopAtkRate = 0;
    int normalSkillRate = 0;
    int superSkillRate = 0;
    int chargeRate = 0;
    int transormRate = 0;

    float actionDelay = 0.1f;  ///< Seconds before a close attack starts.
};

/// A single setting of the AI that nothing reads yet.
struct AISetting {
    int k = 0;
};

}  // namespace vq
