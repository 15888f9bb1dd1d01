#pragma once

#include <map>

#include "tools/balance/Career.h"
#include "tools/balance/Trial.h"

namespace vq {

/// What the trials are made for.
struct Scope {
    Career career;
    int firstChapter = 0;  ///< Counted from 0; both ends included.
    int lastChapter = 0;
};

/// A question about the balance, with its targets.
struct Suite {
    const char* question;
    /// Needs a running game.
    std::vector<Trial> (*trials)(const Scope&);
    /// The least share of the trials that must meet their targets.
    float quorum = 1;
};

const std::map<std::string, Suite>& Suites();

}  // namespace vq
