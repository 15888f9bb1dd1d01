#include <benchmark/benchmark.h>

#include <chrono>

#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "match/battle/InGameManager.h"
#include "platform/render/Display.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

constexpr int kFightSteps = 60 * kStepsPerSecond;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Report(benchmark::State& state, const std::string& name, std::vector<double> samples) {
    std::ranges::sort(samples);
    state.counters[name + "_p50"] = samples[samples.size() / 2];
    state.counters[name + "_p99"] = samples[samples.size() * 99 / 100];
    state.counters[name + "_max"] = samples.back();
}

/// A hero of the top rank against the last 3v3 team.
void StartBusyFight(Playtest& game) {
    for (const char* line :
         {"pref trove.first 1", "pref tavrilevel 49", "pref tavri.rankuped 4", "pref player.current2 1",
          "pref player.current3 2", "battle 3v3 11", "until /fight/running == true", "autoplay on"}) {
        game.Run(line);
    }
}

/// Neither fighter falls or runs dry, so both use their skills as often as they can.
void KeepItBusy() {
    for (BaseCharacter* fighter : {static_cast<BaseCharacter*>(&InGameManager::I().Player()),
                                   static_cast<BaseCharacter*>(&InGameManager::I().NPC())}) {
        fighter->currentCharInfo().hp = 1'000'000;
        fighter->currentCharInfo().ki = fighter->MaxKI();
    }
}

/// The aim is a 99th percentile under 0.25 ms.
void BusyFightStep(benchmark::State& state) {
    Playtest game;
    StartBusyFight(game);
    std::vector<double> steps;
    for (auto _ : state) {
        KeepItBusy();
        steps.push_back(Milliseconds([&] { game.Step(); }));
    }
    Report(state, "step_ms", steps);
}
BENCHMARK(BusyFightStep)->Iterations(3 * kFightSteps)->Unit(benchmark::kMillisecond);

/// At 1280x720, in a window when there is a display. The aims are a draw list under 1 ms, at most 40 calls, and a
/// whole frame under 16.7 ms.
void BusyFightFrame(benchmark::State& state) {
    Display display({.offscreen = !std::getenv("DISPLAY"), .vsync = false});
    Playtest game;
    StartBusyFight(game);
    display.Draw();
    std::vector<double> frames, lists, calls;
    for (auto _ : state) {
        KeepItBusy();
        frames.push_back(Milliseconds([&] {
            game.Step();
            display.Draw();
            display.Present();
        }));
        lists.push_back(display.Stats().buildSeconds * 1000);
        calls.push_back(display.Stats().drawCalls);
    }
    Report(state, "frame_ms", frames);
    Report(state, "list_ms", lists);
    Report(state, "calls", calls);
    state.counters["texture_MiB"] = double(display.Stats().textureBytes >> 20);
}
BENCHMARK(BusyFightFrame)->Iterations(kFightSteps / 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vq
