/*
 * Reads the command line into host options, then builds the host and runs the game window on it. A
 * flag that is not given leaves its default in place. An exception that reaches the end of main
 * becomes one line on the error stream and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "platform/core/Build.h"
#include "platform/device/GameWindow.h"
#include "platform/device/Heap.h"

int main(int argc, char** argv) try {
    vq::UseOneWarmHeap();
    vq::HostOptions options{.dataFolder = vq::DefaultDataFolder(),
                            .seed = std::random_device()(),
                            .ads = vq::LocalAdvertising::Ending::Card,
                            .realMachine = true};
    bool fullscreen = false;
    bool debug = false;

    CLI::App app("Velquor, a fighting game.", "velquor");
    app.set_version_flag("--version", fmt::format("{} {}", vq::kApplicationName, vq::Version()));
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept")->capture_default_str();
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    app.add_flag("--debug", debug, "Open the debug console (F1 hides it)");
    app.add_flag("--verbose", options.verbose, "Log debug lines too");
    app.add_option("--content", options.extraContent, "A folder whose files add to the content")->group("Development");
    app.add_option("--scene", options.firstScene, "The resource path of a scene to start in")->group("Development");
    CLI11_PARSE(app, argc, argv);
    // An empty value gets through the parser, so it is refused here, before a host is built from
    // it.
    if (options.dataFolder.empty()) throw std::invalid_argument("--data-dir needs a folder.");

    vq::Host host(options);
    // The window is a temporary, so it is destroyed before the host that it was given.
    vq::GameWindow(host, fullscreen, debug).Run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "velquor: " << error.what() << '\n';
    return 1;
}
