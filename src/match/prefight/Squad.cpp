/*
 * Copies the squad out of GameManager and back, and edits the copy in between. A change made by
 * Toggle counts only once Store has written it.
 */
#include "match/prefight/Squad.h"

#include <numeric>

#include "data/match/GameManager.h"
#include "data/tables/ConfigDataManager.h"

namespace vq {

Squad Squad::Stored() {
    const GameManager& match = GameManager::I();
    return {{match.player(), match.player2(), match.player3()}};
}

std::vector<int> Squad::Candidates() {
    std::vector<int> ids(ConfigDataManager::configHeroData().records.size());
    std::iota(ids.begin(), ids.end(), 0);
    // The pair compares ownership before rank, and the stable sort keeps table order among equals.
    // If 0 and 2 are unlocked with ranks 1 and 3, and 1 is locked, the result is 2, 0, 1.
    std::ranges::stable_sort(ids, std::greater{}, [](int id) {
        const HeroDataRecord& hero = ConfigDataManager::Hero(id);
        return std::pair(hero.getUnlocked(), hero.getRank());
    });
    return ids;
}

void Squad::Store() const {
    GameManager& match = GameManager::I();
    match.SetPlayer(heroes[0]);
    match.SetPlayer2(heroes[1]);
    match.SetPlayer3(heroes[2]);
}

bool Squad::Has(int hero) const {
    return std::ranges::count(heroes, hero) > 0;
}

// A member leaves a gap and the others keep their slots: {4, 7, 2} without 7 is {4, -1, 2}, and
// the next hero goes into the middle. The search for a gap cannot fail, since IsComplete has just
// ruled out a full squad.
void Squad::Toggle(int hero) {
    if (Has(hero)) {
        std::ranges::replace(heroes, hero, kEmpty);
    } else if (!IsComplete()) {
        *std::ranges::find(heroes, kEmpty) = hero;
    }
}

}  // namespace vq
