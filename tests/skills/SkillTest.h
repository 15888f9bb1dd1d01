#pragma once

#include "tests/fighters/FightTest.h"

namespace vq {

/// A real battle in which either side can be handed any hero's moves, and nobody runs out of health.
class SkillTest : public FightTest {
protected:
    enum class Move { Ultimate, Ultra };

    void SetUp() override { Begin(); }

    /// Waits until all is quiet, and stands the two so far apart; a negative distance puts the player on the right.
    void Reset(float distance);
    static void Teach(Fighter& fighter, int hero);
    static void Cast(Fighter& fighter, Move move);
    /// Steps until a fighter's move is over and its shots have landed, and answers what each hit cost the opponent.
    std::vector<int> HitsDealtBy(const Fighter& fighter);
    static std::vector<std::string> OutOfThePool();
    /// No skill holds the screen, and all that was spawned is back.
    void ExpectAllGivenBack();
};

}  // namespace vq
