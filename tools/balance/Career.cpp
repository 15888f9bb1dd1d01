/*
 * Walks a player through the campaign without fighting: before each level it spends what is held,
 * records the squad, and then grants the win. Such runs are repeated by luck and by hero, and
 * merged level by level through a ranking by power.
 */
#include "tools/balance/Career.h"

#include "data/GameConfig.h"
#include "data/match/GameManager.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/HeroGrowth.h"
#include "tools/balance/Assumptions.h"
#include "tools/balance/Income.h"
#include "tools/balance/Spending.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

constexpr int kLevels = kChapterCount * kLevelsPerChapter;
/// The guides lead through these, with the two level-ups before the second and nothing else bought.
constexpr int kGuidedLevels = 2;

Career PlayThrough(int hero, int luck) {
    Playtest game;
    StartUnsaved(game, luck);
    GameManager::I().gameMode = GameMode::VERSUS;
    // Made after the start, because its constructor already pays into the running game.
    Income income;
    Career career;
    for (int level = 0; level < kLevels; ++level) {
        if (level >= kGuidedLevels) {
            // Day 0 begins late, at level 2, after the guided levels; with 5 levels a day, day 1
            // begins at level 5 and day 2 at level 10.
            if (level == kGuidedLevels || level % assume::kLevelsADay == 0)
                income.BeginDay(level / assume::kLevelsADay);
            SpendOn(hero);
        }
        // A level-up that fails throws, since the level would stay hard and the loop would not
        // end.
        while (GameManager::I().IsHardLevel()) {
            if (TryLevelUp(0)) throw std::runtime_error("the guided level-ups cannot be paid");
        }
        career.push_back(Squad::OfPlayer());
        income.Win(level);
    }
    return career;
}

/// At each level, the squad that stands at this place from the weakest up.
Career Ranked(std::vector<Career> careers, int place) {
    Career ranked;
    for (int level = 0; level < kLevels; ++level) {
        // Sorted afresh for each level, so neighbouring levels of the result may come from
        // different careers.
        std::ranges::stable_sort(careers, {}, [level](const Career& career) { return career[level].power; });
        ranked.push_back(careers[place][level]);
    }
    return ranked;
}

}  // namespace

void StartUnsaved(Playtest& game, int seed) {
    // The options are set before the start.
    game.options.dataFolder.clear();
    game.options.seed = seed;
    game.Start();
    game.Run("pref trove.first 1");
}

Career CareerOf(int hero) {
    std::vector<Career> runs;
    for (int luck = 1; luck <= assume::kRunsOfLuck; ++luck) runs.push_back(PlayThrough(hero, luck));
    // Of 5 runs this is place 2 counted from 0, the middle one.
    return Ranked(std::move(runs), assume::kRunsOfLuck / 2);
}

Career BestCareer() {
    std::vector<Career> careers;
    careers.reserve(kHeroCount);
    for (int hero = 0; hero < kHeroCount; ++hero) careers.push_back(CareerOf(hero));
    return Ranked(std::move(careers), kHeroCount - 1);
}

}  // namespace vq
