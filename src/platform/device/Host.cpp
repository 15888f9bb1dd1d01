/*
 * Brings the game up from its options: log and random seeds, then content and store, the device,
 * the first scene and finally the services. From then on the engine's step events call
 * `BeginStep`, which polls the services, and `EndStep`, which commits the store. Steps only commit
 * it; losing the focus and quitting also sync it.
 */
#include "platform/device/Host.h"

#include "platform/audio/Speaker.h"
#include "platform/core/Random.h"
#include "platform/device/Desktop.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/resources/Content.h"
#include "platform/scene/Blueprint.h"
#include "platform/scene/Scenes.h"
#include "platform/services/local/AdCard.h"
#include "platform/services/local/LocalServices.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"

namespace vq {
namespace {

void DescribeDevice(const HostOptions& options) {
    Device& device = ThisDevice();
    device.dataFolder = options.dataFolder;
    if (options.realMachine) {
        device.identifier = StoredIdentifier(options.dataFolder);
        device.systemLanguage = PreferredLanguage();
        device.UseSystemClock();
    } else {
        // Everything in this branch comes from the options, so equal options describe the same
        // device in each run.
        device.identifier = IdentifierFromSeed(options.seed);
        device.systemLanguage = options.language;
        device.SetClock(options.clock, options.zone);
    }
}

/// Reads now what the game cannot start without, so that a fault in it stops the start instead of leaving it blank.
void LoadFirstScene(const std::string& path) {
    Shared<Localization>();
    const std::string scene = path.empty() ? Scenes::BuildList().front() : path;
    Blueprint::Load(scene);
    // Index 0 belongs to the front of the build list; a scene chosen by its path is loaded with -1
    // instead.
    Shared<Scenes>().Load(scene, path.empty() ? 0 : -1);
}

}  // namespace

Host::Host(const HostOptions& options) {
    Shared<Log>().verbose = options.verbose;
    Random().Seed(options.seed);
    // The complement differs from the seed whatever its value, so the visual numbers do not start
    // from the same seed as the game's.
    VisualRandom().Seed(~options.seed);
    for (const auto& folder : options.extraContent) Shared<Content>().Mount(folder);
    if (!options.dataFolder.empty()) Prefs().Open(options.dataFolder);
    DescribeDevice(options);
    SetScreenSize(options.screenSize);
    if (options.loadsScene) LoadFirstScene(options.firstScene);
    StartServices(options);
}

void Host::StartServices(const HostOptions& options) {
    LocalServices& services = Shared<LocalServices>();
    services.advertising.ending = options.ads;
    services.advertising.onCardWanted.Subscribe(this, &AdCard::Show);
    services.remoteConfig.waitsForFetch = !options.realMachine;
    // Only a real machine creates the speaker here. `BeginStep` looks it up with `FindShared` and
    // accepts null, so a simulated run goes on without one.
    if (options.realMachine) Shared<Speaker>();
    engine.onStepBegin.Subscribe(this, &Host::BeginStep);
    engine.onStepEnd.Subscribe(this, &Host::EndStep);
}

void Host::SetFocus(bool hasFocus) {
    // A repeated report of the same state ends here, so the engine hears of changes only.
    if (std::exchange(ThisDevice().hasFocus, hasFocus) == hasFocus) return;
    engine.SetFocus(hasFocus);
    if (hasFocus) return;
    // Keys let go in another window send no event to this one. Without this, a key held while
    // switching away would stay held.
    Shared<Input>().CancelAll();
    Prefs().Sync();
}

void Host::SetScreenSize(Vec2 pixels) {
    // Both copies have to change together: pointer positions are scaled by `ScreenShape`, while
    // `Device` holds the size for whoever asks it.
    ThisDevice().screenSize = Shared<ScreenShape>().pixels = pixels;
}

void Host::Quit() {
    // Goes first, so that whatever the quit callbacks write is still part of the sync.
    engine.Quit();
    Prefs().Sync();
}

void Host::BeginStep() {
    Shared<LocalServices>().Poll();
    if (auto* speaker = FindShared<Speaker>()) speaker->ReportProblems();
}

void Host::EndStep() {
    Prefs().Commit();
    Shared<LocalServices>().notifications.Store();
}

}  // namespace vq
