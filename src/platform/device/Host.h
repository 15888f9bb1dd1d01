#pragma once

#include <filesystem>
#include <vector>

#include "platform/device/Device.h"
#include "platform/scene/Engine.h"
#include "platform/services/local/LocalAdvertising.h"

namespace vq {

/// The defaults are a simulated machine that keeps nothing, so that every run is the same.
struct HostOptions {
    std::filesystem::path dataFolder;  ///< Empty: everything stays in memory.
    std::vector<std::filesystem::path> extraContent;
    bool loadsScene = true;
    std::string firstScene;  ///< A resource path; empty means the scene with build index 0.
    bool verbose = false;
    std::uint64_t seed = 1;
    LocalAdvertising::Ending ads = LocalAdvertising::Ending::Reward;

    /// Uses the machine's own clock, language, identifier and sound in place of the simulated ones below.
    bool realMachine = false;
    DateTime clock = DateTime::From(2027, 1, 5, 12);  ///< Local time.
    TimeSpan zone;                                    ///< How far local time is ahead of universal time.
    SystemLanguage language = SystemLanguage::English;
    Vec2 screenSize{1280, 720};
};

/// One run of the game: the engine with every service wired to its step. The window, playtest and the tests all
/// start the game through this. Destroying it without `Quit` is a kill.
class Host : public Referable {
public:
    /// Throws, with a message for the player, when the data folder or the content is unusable.
    explicit Host(const HostOptions& options);

    void SetFocus(bool hasFocus);
    void SetScreenSize(Vec2 pixels);
    /// Runs the quit callbacks and syncs the store.
    void Quit();

    Engine engine;

private:
    void StartServices(const HostOptions& options);
    void BeginStep();
    void EndStep();
};

}  // namespace vq
