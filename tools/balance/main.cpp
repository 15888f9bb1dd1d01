/*
 * Turns the command line into a scope and measures the chosen suites one after another. For each
 * suite the trials are made while a game runs, fought after that game has ended, and judged in a
 * table inside another game. The exit code is 0 when all the suites pass, 1 when one misses its
 * targets and 2 when an exception ends the run.
 */
#include <CLI/CLI.hpp>

#include "data/GameConfig.h"
#include "tools/balance/Report.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

struct CommandLine : CLI::App {
    std::vector<std::string> suites{"campaign"};
    std::vector<int> chapters{1, kChapterCount};
    int seeds = 40;
    int firstSeed = 1;
    int jobs = 4;
    int hero = -1;
    bool careerOnly = false;

    CommandLine() : CLI::App("Measures Velquor's balance; see docs/balance.md.", "balance") {
        add_option("SUITE", suites, "What to measure (default: campaign)")->check(CLI::IsMember(Suites()));
        add_option("--chapters", chapters, "One chapter, or the first and the last")
            ->expected(1, 2)
            ->check(CLI::Range(1, kChapterCount));
        add_option("--seeds", seeds, "Fights for each row (default: 40)")->check(CLI::Range(1, 10000));
        add_option("--first-seed", firstSeed, "Each fight takes the next seed from here")
            ->check(CLI::Range(0, 1 << 30));
        add_option("--jobs", jobs, "Processes (default: 4)")->check(CLI::Range(1, 256));
        add_option("--hero", hero, "Stay with this hero, by id, in place of the best")
            ->check(CLI::Range(0, kHeroCount - 1));
        add_flag("--career", careerOnly, "Only print what the player brings to each level");
    }
};

/// The tables can be read only while a game runs.
auto InGame(const auto& read) {
    // The game ends when this returns, after the result has been made, so FightAll can follow at
    // once. The result must not refer to anything that the game owns.
    Playtest game;
    StartUnsaved(game, 1);
    return read();
}

bool Measure(const CommandLine& options) {
    PrintAssumptions();
    // One chapter is both the least and the greatest, and two may come in either order: "5 2"
    // becomes the indices 1 to 4.
    const auto [first, last] = std::ranges::minmax(options.chapters);
    const Scope scope{options.hero < 0 ? BestCareer() : CareerOf(options.hero), first - 1, last - 1};
    if (options.careerOnly) {
        InGame([&] { PrintCareer(scope.career); });
        return true;
    }
    bool passes = true;
    for (const std::string& name : options.suites) {
        const Suite& suite = Suites().at(name);
        const auto trials = InGame([&] { return suite.trials(scope); });
        // A process forked with text still in the buffer would print that text again.
        std::fflush(stdout);
        const auto outcomes = FightAll(trials, options.firstSeed, options.seeds, options.jobs);
        // &= does not short-circuit, so a suite after a failed one still prints its table.
        passes &= InGame([&] { return PrintTable(suite, trials, outcomes); });
    }
    return passes;
}

}  // namespace
}  // namespace vq

int main(int argc, char** argv) try {
    vq::CommandLine commandLine;
    CLI11_PARSE(commandLine, argc, argv);
    return vq::Measure(commandLine) ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 2;
}
