#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/render/Display.h"
#include "tools/playtest/Playtest.h"

namespace vq {

using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start);
/// Adds the median, the 99th percentile and the largest sample to the counters.
void Report(benchmark::State& state, const std::string& name, std::vector<double> samples);

/// The game at 1280x720, drawn after every step and held to 60 steps a second, so that background work gets the time
/// that it gets in play. It has a window when there is a display.
class WatchedGame : public Referable {
public:
    struct Frame {
        double milliseconds;  ///< From the start of the step until the picture is up.
        FrameStats stats;
    };

    /// The lines set preferences before the start.
    explicit WatchedGame(std::initializer_list<std::string> preparations);

    /// Runs the lines, and answers the frames that they took.
    std::vector<Frame> Watch(std::initializer_list<std::string> lines);

    Display display;
    Playtest game;

private:
    void Draw();

    std::vector<Frame> frames;
    Stopwatch::time_point frameStart;
};

double LongestOf(const std::vector<WatchedGame::Frame>& frames);
/// Adds the times of the frames and of their draw lists, what they drew, and the most memory that the process has had.
void Report(benchmark::State& state, const std::vector<WatchedGame::Frame>& frames);

}  // namespace vq
