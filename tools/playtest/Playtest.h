#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/device/Host.h"
#include "platform/storage/Files.h"

namespace vq {

class Display;

/// The game without a window, driven by the commands of docs/playtest.md. Failures are thrown, with the reason.
///
///     Playtest game;
///     game.Run("start");
///     game.Run("tap BootGameManager.btnPlay");
///     const int energy = game.State("/prefs/life");
class Playtest : public Referable {
public:
    static constexpr float kPatienceSeconds = 30;
    /// Set by a signal: the next step fails its command, so that the run ends and removes what it made.
    static inline volatile std::sig_atomic_t stopRequested = 0;

    /// How the next cold start is made. Without a data folder it gets a temporary one.
    HostOptions options;
    /// Raised before every step, also after a restart: where a bot works the controls.
    Event<> beforeStep;

    explicit Playtest(HostOptions options = {});
    ~Playtest() override;

    /// Runs one line. A fault during it fails it.
    void Run(std::string_view line);
    /// Runs a file up to its first failing line, which the failure names.
    void RunFile(const std::filesystem::path& file);
    /// Runs one line and answers `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
    std::string Answer(std::string_view line);

    /// The state, or the part of it at a JSON pointer; null where there is nothing.
    nlohmann::ordered_json State(std::string_view pointer = "");
    /// What is on the screen, in a few lines for a person to read.
    std::string DescribeScreen();

    bool Started() const { return host != nullptr; }
    /// Fails unless the game is running.
    void RequireStarted() const;
    Host& RunningHost();
    void Start();
    /// A clean quit, or with `killed` none.
    void Stop(bool killed = false);
    void Step();
    void Wait(float seconds);
    /// Steps until the test holds, and answers whether it did in time.
    bool StepUntil(const std::function<bool()>& holds, float seconds = kPatienceSeconds);

    /// Adds to the running command's answer.
    nlohmann::ordered_json& Reply() { return *reply; }
    Display& Screen();

private:
    void FailOnNewFaults();

    std::optional<TemporaryFolder> temporaryFolder;  ///< Only when no data folder is given.
    std::unique_ptr<Display> display;
    std::unique_ptr<Host> host;
    std::unique_ptr<nlohmann::ordered_json> reply;
    std::vector<std::filesystem::path> runningFiles;
    size_t faultsSeen = 0;
};

}  // namespace vq
