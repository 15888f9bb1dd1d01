/*
 * Turns the command line into host options, then feeds commands to one game, either from a file or
 * line by line from standard input. The parsed options are handed to the game when it is built, so
 * they are complete before it exists. Signals only raise a flag, which the input loop and the
 * final exit code both look at. The exit code is 0 after a full run, and 1 after a failure or a
 * stop.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "platform/core/Strings.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

// The options write straight into this object's members, and the callbacks keep its address, so it
// must stay in place until parsing is done.
struct CommandLine : CLI::App {
    HostOptions options;
    std::string file;

    CommandLine() : CLI::App("Plays Velquor without a window; see docs/playtest.md.", "playtest") {
        add_option("FILE", file, "A file of commands; without it they are read from standard input");
        add_option("--data-dir", options.dataFolder, "Where progress is kept (default: a temporary folder)");
        add_option("--seed", options.seed, "The seed of all randomness");
        add_option_function<std::string>("--size", std::bind_front(&CommandLine::SetSize, this), "The screen, as WxH");
        add_option_function<std::string>("--clock", std::bind_front(&CommandLine::SetClock, this),
                                         "The local time at the start (default: 2027-01-05T12:00:00)");
        add_option_function<float>(
            "--zone", [this](float hours) { options.zone = TimeSpan::FromHours(hours); },
            "How many hours local time is ahead of universal time (default: 0)");
        add_option("--language", options.language, "The system language's number (default: 10)");
        // One value per use, so that in "--content extra run.txt" the last word is still left for
        // FILE.
        add_option("--content", options.extraContent, "A further content folder")->allow_extra_args(false);
        add_flag("--verbose", options.verbose, "Log debug lines too");
    }

    void SetSize(const std::string& text) {
        const auto sides = Split(text, "x");
        // A wrong number of parts or a side that is no number becomes 0, so the one check below
        // refuses them all: 1280x720x2 has three parts and fails like 0x720.
        const auto side = [&](int index) { return sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0; };
        if (side(0) <= 0 || side(1) <= 0) throw CLI::ValidationError("--size", "should look like 1280x720");
        options.screenSize = {static_cast<float>(side(0)), static_cast<float>(side(1))};
    }

    void SetClock(const std::string& text) {
        const auto clock = DateTime::Parse(text);
        if (!clock) throw CLI::ValidationError("--clock", "should look like 2027-01-05T12:00:00");
        options.clock = *clock;
    }
};

void AnswerStandardInput(Playtest& game) {
    for (std::string line; !Playtest::stopRequested && std::getline(std::cin, line);) {
        const std::string_view command = Trim(line);
        // The flush matters when another program sends the commands through a pipe: it can read
        // each answer before it sends the next line. Blank lines and those starting with # get no
        // answer.
        if (!command.empty() && !command.starts_with('#')) std::cout << game.Answer(command) << std::endl;
    }
}

/// A stopped run ends as one whose input has ended, so that a temporary data folder is not left behind. Without
/// restarting, a wait for input ends too.
void StopOnSignals() {
    struct sigaction action {};
    // The handler does no more than set a flag, since little else is allowed while a signal is
    // being handled.
    action.sa_handler = [](int) { Playtest::stopRequested = 1; };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int Play(const CommandLine& commandLine) {
    StopOnSignals();
    // The game is built outside the try block so that the handler below can still describe its
    // screen. If building it throws, main reports the failure.
    Playtest game(commandLine.options);
    try {
        commandLine.file.empty() ? AnswerStandardInput(game) : game.RunFile(commandLine.file);
        game.Stop();
        return Playtest::stopRequested ? 1 : 0;
    } catch (const std::exception& failure) {
        (commandLine.file.empty() ? std::cerr : std::cout) << failure.what() << '\n' << game.DescribeScreen();
        return 1;
    }
}

}  // namespace
}  // namespace vq

int main(int argc, char** argv) try {
    vq::CommandLine commandLine;
    // On a parse error or a request for help, this macro prints the text and returns from main
    // with the library's exit code.
    CLI11_PARSE(commandLine, argc, argv);
    return vq::Play(commandLine);
} catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 1;
}
