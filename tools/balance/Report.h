#pragma once

#include "tools/balance/Suites.h"

namespace vq {

void PrintAssumptions();
/// These need a running game, for the names.
void PrintCareer(const Career& career);
/// Answers whether the suite meets its targets.
bool PrintTable(const Suite& suite, const std::vector<Trial>& trials,
                const std::vector<std::vector<Outcome>>& outcomes);

}  // namespace vq
