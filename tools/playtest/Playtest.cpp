/*
 * Runs command lines against a game host that it starts, steps and stops. RunFile and Answer both
 * go through Run: the first adds the file and line number to a failure, the second turns it into
 * JSON. Commands that let time pass come down to Step, which raises beforeStep, advances the
 * engine and then looks for new faults. The options outlive a host and carry the clock and seed
 * over to the next one.
 */
#include "tools/playtest/Playtest.h"

#include <fmt/ranges.h>

#include <sstream>

#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/render/Display.h"
#include "tools/playtest/PlayJson.h"
#include "tools/playtest/Registry.h"

namespace vq {
namespace {

template <class Entry>
const Entry& Lookup(const std::map<std::string, Entry, std::less<>>& table, std::string_view name, const char* kind) {
    const auto found = table.find(name);
    if (found == table.end()) {
        std::vector<std::string_view> names;
        names.reserve(table.size());
        for (const auto& entry : table) names.push_back(entry.first);
        FailCommand("there is no {} \"{}\"; there are: {}", kind, name, fmt::join(names, ", "));
    }
    return found->second;
}

}  // namespace

// The registry is a local static because the macros fill it from static initialisers in several
// files, whose order is not fixed. It is built at the first call, whichever file makes it.
PlaytestRegistry& PlaytestRegistry::Instance() {
    static PlaytestRegistry registry;
    return registry;
}

Playtest::Playtest(HostOptions hostOptions) : options(std::move(hostOptions)), reply(std::make_unique<PlayJson>()) {
    // The folder's member is declared before `host`, so it is destroyed after it.
    if (options.dataFolder.empty()) options.dataFolder = temporaryFolder.emplace().Path();
}

// Defined here because the header only declares Display and the JSON type, and their unique_ptrs
// need the complete types.
Playtest::~Playtest() = default;

void Playtest::Run(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return;
    const std::string_view name = line.substr(0, line.find_first_of(kWhitespace));
    const auto& command = Lookup(PlaytestRegistry::Instance().commands, name, "command");
    Arguments arguments(line.substr(name.size()), command.usage);
    command.run(*this, arguments);
    FailOnNewFaults();
    arguments.End();
}

void Playtest::RunFile(const std::filesystem::path& file) {
    // A nested file is found relative to the one that runs it: `../c.txt` inside `a/b.txt` becomes
    // `c.txt`.
    const auto path = runningFiles.empty() ? file : (runningFiles.back().parent_path() / file).lexically_normal();
    const auto text = ReadFile(path);
    if (!text) FailCommand("{} cannot be read", path.string());
    // Only files that are still running are listed, so a file may run twice in a row but not
    // inside itself.
    if (std::ranges::count(runningFiles, path) > 0) FailCommand("{} includes itself", path.string());

    runningFiles.push_back(path);
    std::istringstream lines(*text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            Run(line);
        } catch (const std::exception& failure) {
            // Popped before FailCommand throws, so that the list is right for the next command.
            // With nested files each level adds its own file and line.
            runningFiles.pop_back();
            FailCommand("{}:{}: {}\n  {}", path.string(), number, Trim(line), failure.what());
        }
    }
    runningFiles.pop_back();
}

std::string Playtest::Answer(std::string_view line) {
    *reply = {{"ok", true}};
    // Commands add to `reply` while they run. A failure replaces all of it, so nothing added
    // earlier remains beside the error.
    try {
        Run(line);
    } catch (const std::exception& failure) {
        *reply = {{"ok", false}, {"error", failure.what()}};
    }
    return OneLine(*reply);
}

PlayJson Playtest::State(std::string_view pointer) {
    RequireStarted();
    const auto& fields = PlaytestRegistry::Instance().fields;
    PlayJson state;
    if (pointer.empty()) {
        for (const auto& [name, field] : fields) state[name] = field();
        return state;
    }
    if (!pointer.starts_with('/')) FailCommand("the path \"{}\" does not start with a slash", pointer);
    // Only the field that is asked for, since `until` comes here at every step.
    const std::string_view name = pointer.substr(1, pointer.find('/', 1) - 1);
    // For `/prefs/life` this calls the field `prefs`, and `/life` is then looked up in its answer.
    // For `/scene` the remaining pointer is empty and means the whole answer.
    state = Lookup(fields, name, "state field")();
    const PlayJson::json_pointer within(std::string(pointer.substr(1 + name.size())));
    return state.contains(within) ? state[within] : PlayJson();
}

std::string Playtest::DescribeScreen() {
    if (!Started()) return "The game is not running.\n";
    std::string description = fmt::format("On screen after {:.2f} s:\n", Time().realNow);
    for (const char* name : {"scene", "view", "dialogs", "fight", "texts", "buttons"}) {
        if (!PlaytestRegistry::Instance().fields.contains(name)) continue;
        description += fmt::format("  {}: {}\n", name, OneLine(State(fmt::format("/{}", name))));
    }
    return description;
}

void Playtest::RequireStarted() const {
    if (!Started()) FailCommand("the game is not running: `start` comes first");
}

Host& Playtest::RunningHost() {
    RequireStarted();
    return *host;
}

void Playtest::Start() {
    if (Started()) FailCommand("the game is already running");
    faultsSeen = 0;
    host = std::make_unique<Host>(options);
    Step();
}

void Playtest::Stop(bool killed) {
    if (!Started()) return;
    options.clock = ThisDevice().UtcNow() + options.zone;
    // A restart must not replay the same luck.
    ++options.seed;
    // With `host` moved out, the game counts as stopped even if a fault makes this command fail.
    // The old host itself lives until the function returns, after the faults are read.
    const std::unique_ptr<Host> ending = std::move(host);
    if (!killed) ending->Quit();
    FailOnNewFaults();
}

void Playtest::Step() {
    RequireStarted();
    if (stopRequested) FailCommand("stopped by a signal");
    // Raised ahead of the engine's step, so that input queued by a listener is there for this
    // step.
    beforeStep();
    host->engine.Step();
    FailOnNewFaults();
}

void Playtest::Wait(float seconds) {
    RequireStarted();
    StepUntil([] { return false; }, seconds);
}

bool Playtest::StepUntil(const std::function<bool()>& holds, float seconds) {
    // The test comes before the first step, so zero seconds still tests once. At 60 steps a
    // second, 0.5 s gives up to 30 steps and 31 tests.
    for (int steps = ToInt(std::round(seconds * kStepsPerSecond)); !holds(); --steps) {
        if (steps <= 0) return false;
        Step();
    }
    return true;
}

Display& Playtest::Screen() {
    RequireStarted();
    const Vec2 size = options.screenSize;
    if (!display)
        display = std::make_unique<Display>(
            DisplayOptions{.width = ToInt(size.x), .height = ToInt(size.y), .offscreen = true});
    return *display;
}

void Playtest::FailOnNewFaults() {
    const Log* log = FindShared<Log>();
    if (!log || log->faults.size() <= faultsSeen) return;
    // All faults are marked as seen before the failure is thrown, so each fails one command only.
    // With 2 seen and 9 logged, the 7 new ones are taken and the first 5 quoted.
    const auto fresh = std::span(log->faults).subspan(std::exchange(faultsSeen, log->faults.size()));
    FailCommand("fault: {}", fmt::join(fresh.first(std::min<size_t>(fresh.size(), 5)), "\n  fault: "));
}

}  // namespace vq
