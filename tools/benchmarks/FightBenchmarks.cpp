#include "data/tables/Campaign.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "match/battle/InGameManager.h"
#include "tools/benchmarks/Measure.h"

namespace vq {
namespace {

constexpr int kFightSteps = 60 * kStepsPerSecond;

/// A hero of the top rank, with a squad.
const std::initializer_list<std::string> kVeteran{"pref trove.first 1", "pref tavrilevel 49", "pref tavri.rankuped 4",
                                                  "pref player.current2 1", "pref player.current3 2"};

/// Neither fighter falls or runs dry, so both use their skills as often as they can.
void KeepItBusy() {
    for (BaseCharacter* fighter : {static_cast<BaseCharacter*>(&InGameManager::I().Player()),
                                   static_cast<BaseCharacter*>(&InGameManager::I().NPC())}) {
        fighter->currentCharInfo().hp = 1'000'000;
        fighter->currentCharInfo().ki = fighter->MaxKI();
    }
}

/// Against the last 3v3 team. The aims are a 99th percentile under 0.25 ms, and 100 times real time.
void BusyFightStep(benchmark::State& state) {
    Playtest game;
    for (const std::string& line : kVeteran) game.Run(line);
    for (const char* line : {"battle 3v3 11", "until /fight/running == true", "autoplay on"}) game.Run(line);
    std::vector<double> steps;
    for (auto _ : state) {
        KeepItBusy();
        const auto start = Stopwatch::now();
        game.Step();
        steps.push_back(MillisecondsSince(start));
    }
    Report(state, "step_ms", steps);
    state.counters["times_real"] = Count(steps) * kStepSeconds * 1000 / std::reduce(steps.begin(), steps.end());
}
BENCHMARK(BusyFightStep)->Iterations(benchmark::IterationCount{3} * kFightSteps)->Unit(benchmark::kMillisecond);

/// Twenty seconds on a chapter's stage, against its boss, with a hero who has not been drawn before. The aims are a
/// draw list under 1 ms, at most 40 calls, 99 % of frames under 20 ms, and a load within 500 ms, which runs from the
/// request to the first picture of the stage and so takes in the veil's fade.
void BusyFightFrames(benchmark::State& state) {
    WatchedGame watched(kVeteran);
    watched.game.Run(fmt::format("pref player.current {}", state.range(1)));
    watched.Watch({"wait 0.5"});
    for (auto _ : state) {
        const auto start = Stopwatch::now();
        watched.Watch({fmt::format("battle {} {}", state.range(0), kLevelsPerChapter)});
        state.counters["load_ms"] = MillisecondsSince(start);
        state.counters["intro_ms_max"] = LongestOf(watched.Watch({"until /fight/running == true", "autoplay on"}));
        watched.game.beforeStep.Subscribe(&watched, KeepItBusy);
        Report(state, watched.Watch({"wait 20"}));
    }
}

/// Every stage and every hero.
void StagesAndHeroes(benchmark::internal::Benchmark* fights) {
    constexpr int kHeroes = 14;
    for (int hero = 0; hero < kHeroes; ++hero) fights->Args({hero % kChapterCount + 1, hero});
    fights->ArgNames({"chapter", "hero"});
}
BENCHMARK(BusyFightFrames)->Apply(StagesAndHeroes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vq
