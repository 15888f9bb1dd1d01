#pragma once

#include "data/Enums.h"

namespace vq {

template <class T>
class Schema;

/// One slot of the free spin after a fight.
struct RewardConfig {
    static void describe(Schema<RewardConfig>& schema);

    /// Draws a coin or gem slot anew for the selected chapter. Other slots stay as they are.
    void OnHero();

    CurrencyType currencyType = CurrencyType::FRAGMENT;
    int idHero = 0;
    int amount = 0;
    int chance = 0;  ///< Its weight in the draw.
};

}  // namespace vq
