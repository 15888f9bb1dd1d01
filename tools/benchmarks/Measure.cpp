/*
 * Runs the game with a display and turns the times of its frames into counters. Watch empties the
 * list of frames and runs its lines; at the end of each step the engine calls Draw, which shows
 * the picture, adds a frame and waits for the next one to be due. Report then sorts and reduces
 * what Watch returned, and needs at least one frame for it.
 */
#include "tools/benchmarks/Measure.h"

#include <sys/resource.h>

#include <thread>

#include "platform/core/Time.h"

namespace vq {
namespace {

/// Until the title has loaded the data and offers its play button.
constexpr float kTitleSeconds = 6;
// Whole microseconds: 60 steps a second give 16,666.
constexpr std::chrono::microseconds kFrameTime{1'000'000 / kStepsPerSecond};

// The figure may be a pointer to a member or a function of the frame; std::invoke takes both.
template <class Figure>
std::vector<double> Samples(const std::vector<WatchedGame::Frame>& frames, Figure figure) {
    std::vector<double> samples;
    samples.reserve(frames.size());
    for (const WatchedGame::Frame& frame : frames) samples.push_back(std::invoke(figure, frame));
    return samples;
}

double PeakMemoryInMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts this in KiB, so 204,800 gives 200. It never falls, so earlier benchmarks of the
    // same process count too.
    return double(usage.ru_maxrss) / 1024;
}

}  // namespace

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

void Report(benchmark::State& state, const std::string& name, std::vector<double> samples) {
    std::ranges::sort(samples);
    state.counters[name + "_p50"] = samples[samples.size() / 2];
    // Of 1,200 samples this is index 1188, with 11 above it. Up to 100 samples it is the largest.
    state.counters[name + "_p99"] = samples[samples.size() * 99 / 100];
    state.counters[name + "_max"] = samples.back();
}

WatchedGame::WatchedGame(std::initializer_list<std::string> preparations)
    : display({.offscreen = !std::getenv("DISPLAY"), .vsync = false}) {
    for (const std::string& line : preparations) game.Run(line);
    game.Start();
    game.Wait(kTitleSeconds);
    // Subscribed only now, so the steps up to the title are neither drawn nor held back.
    game.RunningHost().engine.onStepEnd.Subscribe(this, &WatchedGame::Draw);
    Draw();
}

std::vector<WatchedGame::Frame> WatchedGame::Watch(std::initializer_list<std::string> lines) {
    frames.clear();
    // The first frame counts from here, and so includes what the lines do before its step ends.
    frameStart = Stopwatch::now();
    for (const std::string& line : lines) game.Run(line);
    return frames;
}

void WatchedGame::Draw() {
    display.Draw();
    display.Present();
    // Measured before the sleep, so that the wait is not counted. After a frame that took too long
    // the sleep returns at once, and the delay is not made up later.
    frames.push_back({MillisecondsSince(frameStart), display.Stats()});
    std::this_thread::sleep_until(frameStart + kFrameTime);
    frameStart = Stopwatch::now();
}

double LongestOf(const std::vector<WatchedGame::Frame>& frames) {
    return std::ranges::max(Samples(frames, &WatchedGame::Frame::milliseconds));
}

void Report(benchmark::State& state, const std::vector<WatchedGame::Frame>& frames) {
    const auto most = [&](auto figure) {
        return std::ranges::max(Samples(frames, [&](const auto& frame) { return double(frame.stats.*figure); }));
    };
    Report(state, "frame_ms", Samples(frames, &WatchedGame::Frame::milliseconds));
    Report(state, "list_ms", Samples(frames, [](const auto& frame) { return frame.stats.buildSeconds * 1000; }));
    state.counters["calls"] = most(&FrameStats::drawCalls);
    state.counters["overdraw"] = most(&FrameStats::overdraw);
    state.counters["texture_MiB"] = most(&FrameStats::textureBytes) / (1 << 20);
    state.counters["peak_MiB"] = PeakMemoryInMiB();
}

}  // namespace vq
