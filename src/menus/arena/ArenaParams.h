#pragma once

#include "shell/views/ViewIndex.h"

namespace vq {

struct ArenaParams : ViewParams {
    explicit ArenaParams(bool is3vs3 = false) : is3vs3(is3vs3) {}

    bool is3vs3;  ///< Opens the 3v3 tab instead of the tournament's.
};

struct TournamentViewParams : ViewParams {
    explicit TournamentViewParams(bool isWin = false) : isWin(isWin) {}

    bool isWin;
};

}  // namespace vq
