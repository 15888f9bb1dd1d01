/*
 * Fills the wheel, prices a coin spin and draws the featured hero. Coins, gems and the price grow
 * by one rule, while tickets and weights stay fixed.
 */
#include "shop/wheel/WheelRules.h"

#include "data/tables/ConfigDataManager.h"

namespace vq {
namespace {

constexpr int kBaseSpinPrice = 5000;
constexpr float kRaisePerChapter = 0.25f;
constexpr Reward kTicket{CurrencyType::TICKET_SPIN, 1};
constexpr std::array kFeaturedWeights{0, 0, 10, 0, 0, 0, 0, 0, 10, 0, 0, 10, 0, 10};

// The raise is linear in the chapter and its fraction is dropped: 50 in chapter 1 gives 50 +
// int(12.5) = 62.
int Raised(int amount, int chapter) {
    return amount + int(float(chapter) * kRaisePerChapter * float(amount));
}

}  // namespace

WheelTable WheelTableAt(int chapter) {
    const auto coins = [chapter](int amount) { return Reward::Coins(Raised(amount, chapter)); };
    return {{
        {coins(2000), 25},
        {kTicket, 6},
        {coins(3000), 17},
        {coins(10000), 5},
        {coins(4000), 13},
        {Reward::Gems(Raised(50, chapter)), 20},
        {coins(7000), 7},
        {kTicket, 6},
    }};
}

int CoinSpinPrice(int chapter) {
    return Raised(kBaseSpinPrice, chapter);
}

int DrawFeaturedHero() {
    // A copy, so that zeroing an unlocked hero lasts for this draw alone.
    auto weights = kFeaturedWeights;
    for (int hero = 0; hero < Count(weights); ++hero) {
        if (ConfigDataManager::Hero(hero).getUnlocked()) weights[hero] = 0;
    }
    return DrawWeighted(weights);
}

}  // namespace vq
