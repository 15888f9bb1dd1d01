#pragma once

#include "match/results/CampaignWin.h"

namespace vq {

/// What a won campaign fight pays.
struct WinPrize {
    static WinPrize OfTutorial();
    /// Draws the hero of a first win's card. `winsSinceVideo` counts this win too.
    static WinPrize Of(CampaignPlace place, bool isFirstWin, int winsSinceVideo);

    bool HasCard() const { return hero >= 0 && fragments > 0; }
    int MultipliedCoins() const;

    int coins = 0;
    int gems = 0;
    int hero = -1;
    int fragments = 0;
    int multiplier = 2;  ///< What a video does to the coins.
};

}  // namespace vq
