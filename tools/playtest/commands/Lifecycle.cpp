// Setting the game up, starting it and stopping it.
#include "platform/console/DebugOptions.h"
#include "platform/core/Strings.h"
#include "platform/resources/Content.h"
#include "platform/services/local/LocalServices.h"
#include "platform/services/local/LocalWebPages.h"
#include "platform/storage/Preferences.h"
#include "tools/playtest/PlayJson.h"
#include "tools/playtest/Registry.h"

namespace vq {
namespace {

using Ending = LocalAdvertising::Ending;

// The words that `ads` accepts, each with the way a local advertisement then ends.
constexpr std::pair<std::string_view, Ending> kEndings[] = {{"reward", Ending::Reward},
                                                            {"skip", Ending::Skip},
                                                            {"none", Ending::None},
                                                            {"fail", Ending::Fail},
                                                            {"card", Ending::Card}};

// Shared by both ways of setting a preference, in a running game and in the stored file.
void Store(Preferences& prefs, Arguments& arguments) {
    const std::string key = arguments.Word();
    const std::string value = arguments.Empty() ? "" : arguments.Rest();
    // The look of the value picks its type: `12` is stored as an int and `abc` as a string, so
    // text made only of digits goes in as a number.
    const auto number = ParseNumber<int>(value);
    number ? prefs.SetInt(key, *number) : prefs.SetString(key, value);
}

}  // namespace

PLAYTEST_COMMAND(pref, "pref KEY VALUE") {
    // A running game has its preferences open, so the change goes to those. Otherwise they are
    // opened from the data folder, and the change must be committed here, as no game is there to
    // do it.
    if (game.Started()) return Store(Prefs(), arguments);
    Preferences stored;
    stored.Open(game.options.dataFolder);
    Store(stored, arguments);
    stored.Commit();
    if (!stored.Problem().empty()) FailCommand("{}", stored.Problem());
}

PLAYTEST_COMMAND(remote, "remote KEY VALUE") {
    const std::string key = arguments.Word();
    const std::string value = arguments.Rest();
    const auto file = game.options.dataFolder / LocalRemoteConfig::kFile;
    // A file that does not exist yet counts as an empty object. Keys set earlier are kept, as the
    // whole object is read, changed and written back.
    PlayJson values = PlayJson::parse(ReadFile(file).value_or("{}"));
    // Whatever reads as JSON is stored as such, so `5` becomes a number and `true` a boolean; a
    // bare word becomes a string. To store the text 5, put it in double quotes.
    values[key] = PlayJson::accept(value) ? PlayJson::parse(value) : PlayJson(value);
    std::filesystem::create_directories(game.options.dataFolder);
    if (!ReplaceFile(file, OneLine(values))) FailCommand("{} cannot be written", file.string());
}

PLAYTEST_COMMAND(page, "page NAME [ADDRESS]") {
    const std::string name = arguments.Word();
    const std::string address = arguments.Empty() ? "" : arguments.Rest();
    // The game's own addresses, with this one changed, in a content folder of the test's own.
    const auto folder = game.options.dataFolder / "content";
    const auto file = folder / LocalWebPages::kSettings;
    const auto written = ReadFile(file);
    // The first change starts from the game's own list, and later ones from the file written
    // before, so changes to several pages add up.
    PlayJson pages = PlayJson::parse(written ? *written : Content().Read(LocalWebPages::kSettings));
    // Only a page already listed can be changed, so a mistyped name is reported instead of being
    // added.
    if (!pages.contains(name)) arguments.Reject("there is no such page");
    pages[name] = address;
    std::filesystem::create_directories(folder);
    if (!ReplaceFile(file, OneLine(pages))) FailCommand("{} cannot be written", file.string());
    // The folder goes on the list once, however many pages are changed. The list serves later
    // starts; a game already running has the folder mounted below.
    if (std::ranges::find(game.options.extraContent, folder) == game.options.extraContent.end()) {
        game.options.extraContent.push_back(folder);
    }
    if (game.Started()) Shared<Content>().Mount(folder);
}

PLAYTEST_COMMAND(ads, "ads reward|skip|none|fail|card") {
    const std::string name = arguments.Word();
    // Compares the name with the first half of each pair. The choice is kept in the options for
    // later starts, and also handed to the advertising of a running game.
    const auto* found = std::ranges::find(kEndings, name, &std::pair<std::string_view, Ending>::first);
    if (found == std::end(kEndings)) arguments.Reject("there is no such ending");
    game.options.ads = found->second;
    if (game.Started()) Shared<LocalServices>().advertising.ending = found->second;
}

PLAYTEST_COMMAND(start, "start") {
    game.Start();
}

PLAYTEST_COMMAND(restart, "restart [killed] [+HOURS]") {
    const bool killed = arguments.Take("killed");
    const float hours = arguments.Empty() ? 0 : arguments.Number();
    // Checked before anything is stopped, so that a stray argument leaves the game running as it
    // was.
    arguments.End();
    game.RequireStarted();
    game.Stop(killed);
    // Moved between stopping and starting, so the game finds on waking that the hours have passed.
    // Without a number it moves by 0.
    game.options.clock = game.options.clock.AddHours(hours);
    game.Start();
}

// Universal time goes on as it was: the local clock moves by the change of zone.
PLAYTEST_COMMAND(zone, "zone HOURS") {
    const TimeSpan zone = TimeSpan::FromHours(arguments.Number());
    arguments.End();
    // Going from zone 2 to zone 7 puts the local clock on by 5 hours. The old zone is needed for
    // this, so it is overwritten only afterwards.
    game.options.clock += zone - game.options.zone;
    game.options.zone = zone;
    if (game.Started()) ThisDevice().SetZone(zone);
}

PLAYTEST_COMMAND(wait, "wait SECONDS") {
    game.Wait(arguments.Seconds());
}

PLAYTEST_COMMAND(include, "include FILE") {
    game.RunFile(arguments.Rest());
}

PLAYTEST_COMMAND(focus, "focus on|off") {
    const bool on = arguments.Take("on");
    if (!on && !arguments.Take("off")) arguments.Reject("on or off is missing");
    game.RunningHost().SetFocus(on);
    game.Step();
}

PLAYTEST_COMMAND(debug, "debug NAME [NUMBER]") {
    game.RequireStarted();
    DebugOptions& options = Shared<DebugOptions>();
    const std::string name = arguments.Word();
    // A name alone presses the option, and a name with a number sets it. Either call gives false
    // when it finds no such option, and the command then fails with a list of those there are.
    if (arguments.Empty() ? options.Press(name) : options.SetNumber(name, ToInt(arguments.Number())))
        return game.Step();
    std::string names;
    // Options that have a `changed` handler take a number, and are listed with =NUMBER.
    for (const auto& option : options.All()) names += " " + option.name + (option.changed ? "=NUMBER" : "");
    FailCommand("there is no such debug option; there are:{}", names);
}

PLAYTEST_COMMAND(help, "help") {
    for (const auto& [name, command] : PlaytestRegistry::Instance().commands) {
        game.Reply()["commands"].push_back(command.usage);
    }
}

}  // namespace vq
