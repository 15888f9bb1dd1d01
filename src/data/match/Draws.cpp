// The weighted draws of `GameManager`.

#include <algorithm>

#include "data/match/GameManager.h"
#include "data/match/WeightedDraw.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"
#include "shell/services/FirebaseRemote.h"

namespace vq {

namespace {

using HeroWeights = std::array<int, kHeroCount>;

// The index drawn is the result. These add up to 100, so they read as percentages; the epic ones
// add up to 122, which gives the first about 33%.
constexpr std::array kCommonStoneWeights{60, 30, 10};
constexpr std::array kEpicStoneWeights{40, 30, 20, 15, 10, 5, 2};
constexpr HeroWeights kUnlockWeights{0, 10, 1, 50, 20, 100, 100, 10, 1, 50, 10, 1, 1, 1};

constexpr int kHeroCardWeight = 10;
constexpr int kSelectedHeroCardWeight = 30;
constexpr int kNewPlayerCardWeight = 1000;
constexpr int kLastNewPlayerLevel = 9;
constexpr int kMostNewPlayerFragments = 7;

constexpr int kComboPacks = 11;
constexpr int kMostSupplyPacks = 3;

bool AllComboPacksBought() {
    for (int pack = 0; pack < kComboPacks; ++pack) {
        if (Prefs().GetInt(GameManager::ComboPackKey(pack)) != 1) return false;
    }
    return true;
}

HeroWeights UnlockWeights() {
    HeroWeights weights = kUnlockWeights;
    for (int hero = 0; hero < kHeroCount; ++hero) {
        if (ConfigDataManager::Hero(hero).getUnlocked()) weights[hero] = 0;
    }
    return weights;
}

}  // namespace

int GameManager::RandomStoneCommon() const {
    return DrawWeighted(kCommonStoneWeights);
}

int GameManager::RandomStoneEpic() const {
    return DrawWeighted(kEpicStoneWeights);
}

std::array<int, kHeroCount> GameManager::HeroCardWeights() const {
    const int selected = player();
    // A card that a result owes and has not yet turned already counts, as it would have been credited by the time
    // of the next draw.
    const bool newPlayer = selected == 0 && ConfigDataManager::Hero(0).getLevel() <= kLastNewPlayerLevel &&
                           DataManager::I().CountedFragments(0) <= kMostNewPlayerFragments;
    HeroWeights weights;
    weights.fill(kHeroCardWeight);
    // A selected hero has 30 chances in 160, or 1000 in 1130 for a new player. An empty slot, -1,
    // leaves all weights at 10.
    if (InRange(selected, weights)) weights[selected] = newPlayer ? kNewPlayerCardWeight : kSelectedHeroCardWeight;
    return weights;
}

int GameManager::RandomHero() const {
    return DrawWeighted(HeroCardWeights());
}

int GameManager::RandomTalentID() const {
    std::array<int, kTalentCount> weights;
    for (int id = 0; id < kTalentCount; ++id) {
        const auto talent = static_cast<ETalent>(id);
        const bool maxed = ConfigDataManager::configTalentData().IsTalentMaxLevel(talent);
        // Talents at a lower level come more often: level 3 weighs 7, level 8 weighs 2.
        weights[id] = maxed ? 0 : 10 - DataManager::I().GetTalentLevel(talent);
    }
    return DrawWeighted(weights);
}

int GameManager::RandomHeroUnlock() const {
    return DrawWeighted(UnlockWeights());
}

std::optional<int> GameManager::KnownHeroUnlock() const {
    if (std::ranges::any_of(UnlockWeights(), [](int weight) { return weight > 0; })) return std::nullopt;
    return kHeroCount - 1;
}

int GameManager::RandomHeroConvert(int id) const {
    HeroWeights weights;
    // The converted hero cannot come back. For id 5, heroes 0 to 4 weigh 100 each and 6 to 13
    // weigh 120, a total of 1460.
    for (int hero = 0; hero < kHeroCount; ++hero) weights[hero] = hero == id ? 0 : hero > id ? 120 : 100;
    return DrawWeighted(weights);
}

int GameManager::RandomSalePack() const {
    const bool locked = FirebaseRemote::I().isLockFeature();
    // Any counted purchase, not just the pack itself, ends the offer to remove ads.
    const bool adsGone = Prefs().GetInt(kRemoveAdsBoughtKey) == 1 || DataManager::I().totalIapPurchased() > 0;
    // The position is the returned pack number, so the order matters. While all three are on
    // offer, the odds are 3, 3 and 10 in 16.
    const std::array weights{
        locked || adsGone ? 0 : 3,
        Prefs().GetInt(kSupplyPacksBoughtKey) > kMostSupplyPacks ? 0 : 3,
        locked || AllComboPacksBought() ? 0 : 10,
    };
    // With all three weights at 0 there is no pick, which becomes -1.
    return PickWeighted(weights, Random().Value()).value_or(-1);
}

}  // namespace vq
