/*
 * Condenses the outcomes of each trial into a win rate, a median length and an edge, and prints
 * them as a table with a verdict. A trial is on target when both its win rate and its median lie
 * in their bands; the edge is shown but not judged. The suite passes when a large enough share of
 * its trials is on target.
 */
#include "tools/balance/Report.h"

#include "data/GameConfig.h"
#include "platform/core/Math.h"
#include "tools/balance/Assumptions.h"

namespace vq {
namespace {

struct Tally {
    float winPercent = 0;
    float medianSeconds = 0;
    /// Health taken from the enemy for health lost, both as shares. It settles with far fewer seeds than the wins do.
    float edge = 0;

    // Takes the fights by value because it sorts them. There must be at least one, for the median
    // and the percentage.
    explicit Tally(std::vector<Outcome> fights) {
        float dealt = 0;
        float taken = 0;
        for (const Outcome& fight : fights) {
            dealt += fight.dealt;
            taken += fight.taken;
        }
        std::ranges::sort(fights, {}, &Outcome::seconds);
        winPercent = 100 * float(std::ranges::count(fights, true, &Outcome::isWon)) / float(fights.size());
        // With an even count this is the upper of the two middle ones: index 2 of 4.
        medianSeconds = fights[fights.size() / 2].seconds;
        // Dealing 8 healths in all for 4 lost gives 2. If no health was lost, the division gives
        // infinity.
        edge = dealt / taken;
    }
};

/// Empty when the targets are met.
std::string Misses(const Trial& trial, const Tally& tally) {
    const auto miss = [](Band band, float value, const char* unit) {
        // The text begins with a space, so that two misses can be joined and follow "MISS:"
        // directly.
        return band.Holds(value) ? "" : fmt::format(" not {} to {} {}", band.least, band.most, unit);
    };
    return miss(trial.winPercent, tally.winPercent, "%") + miss(trial.medianSeconds, tally.medianSeconds, "s");
}

}  // namespace

void PrintAssumptions() {
    using namespace assume;
    fmt::print(
        "Assumed: {} levels and {} online gifts a day, a third star in 1 of {} wins, the middle of {} runs of luck.\n",
        kLevelsADay, kOnlineGiftsADay, kWinsPerThirdStar, kRunsOfLuck);
}

void PrintCareer(const Career& career) {
    for (int level = 0; level < Count(career); ++level) {
        const Squad& squad = career[level];
        // Chapter and level are counted from 0 inside and shown from 1, so the first line reads
        // 1-1.
        fmt::print("{:>2}-{:<3} {:<20} power {:7.2f}, {} talents\n", level / kLevelsPerChapter + 1,
                   level % kLevelsPerChapter + 1, squad.Describe(), squad.power, squad.talents.upgradeCount);
    }
}

bool PrintTable(const Suite& suite, const std::vector<Trial>& trials,
                const std::vector<std::vector<Outcome>>& outcomes) {
    fmt::print("\n{}\n{:<8} {:<14} {:<20} {:>5} {:>7} {:>7}\n", suite.question, "fight", "enemy", "hero", "won",
               "median", "edge");
    int met = 0;
    float winPercents = 0;
    for (int i = 0; i < Count(trials); ++i) {
        const Trial& trial = trials[i];
        // The outcomes must be in the order of the trials, as they are matched by index.
        const Tally tally(outcomes[i]);
        const std::string misses = Misses(trial, tally);
        met += misses.empty();
        winPercents += tally.winPercent;
        fmt::print("{:<8} {:<14} {:<20} {:3.0f} % {:5.0f} s {:7.2f}  {}\n", trial.name, trial.enemy,
                   trial.squad.Describe(), tally.winPercent, tally.medianSeconds, tally.edge,
                   misses.empty() ? "ok" : "MISS:" + misses);
    }
    // A quorum of 0.75 over 8 trials asks for 6. Without trials this passes, as 0 reaches 0.
    const bool passes = float(met) >= suite.quorum * float(trials.size());
    fmt::print("{}: {} of {} on target, {:.0f} % won in all\n", passes ? "PASS" : "FAIL", met, trials.size(),
               winPercents / float(std::max(1, Count(trials))));
    return passes;
}

}  // namespace vq
