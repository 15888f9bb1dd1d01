/*
 * Runs one content command and prints or stores the files that it returns. Run reads the options,
 * finds the command in kCommands and checks its number of arguments before it starts a host and
 * loads the tables, so a mistyped call ends early. The exit status is 0 on success, 2 for wrong
 * usage, and 1 when a fault was logged, a file could not be stored or an exception reached main.
 */
#include <iostream>

#include "data/tables/ConfigDataManager.h"
#include "platform/device/Host.h"
#include "platform/resources/Content.h"
#include "platform/storage/Files.h"
#include "tools/content-tool/Commands.h"

namespace vq::tool {
namespace {

struct Command {
    std::string_view name;
    std::string_view help;
    // Counted without the command's own name. Surplus arguments are not refused but passed on.
    size_t leastArguments;
    Outcome (*run)(Arguments);
};

constexpr Command kCommands[] = {
    {"base-hits", "SHEET: each grade's hits from the first row's; a sheet is a JSON list of rank, hp, hits", 1,
     SetBaseHits},
    {"set-heroes", "SHEET: the sheet's numbers into the heroes' stat assets", 1, SetHeroData},
    {"set-enemies", "BASE ASSET...: one stat asset's health and damage into others", 2, SetEnemyData},
    {"set-icons", "PICTURE...: the level nodes' pictures, by enemy row", 1, SetIconLevel},
    {"name-enemies", "numbered names for all enemy rows", 0, NameEnemies},
    {"name-talents", "each talent named after its kind", 0, NameTalents},
    {"pool-entries", "FOLDER: the entries of a pool of its templates", 1, ListPoolEntries},
    {"copy-layout", "FROM TO: one level map's node places onto another", 2, CopyLevelLayout},
    {"find-animation", "NAME: the skill moves that play it", 1, FindAnimation},
};

int Usage() {
    std::cout << "Makes changes across the content, and prints the files that result.\n"
                 "Usage: content-tool [--write] [--content DIR] COMMAND [ARGUMENT]...\n"
                 "  --write         Store the files instead; a JSON file loses its comments\n"
                 "  --content DIR   A folder whose files add to the content\n";
    for (const Command& command : kCommands) std::cout << fmt::format("  {:15} {}\n", command.name, command.help);
    return 2;
}

int Run(Arguments words) {
    HostOptions options{.loadsScene = false};
    bool write = false;
    // Options end at the first word without a dash, so a --write after the command is passed to it
    // as an argument.
    for (; !words.empty() && words[0].starts_with('-'); words = words.subspan(1)) {
        if (words[0] == "--content" && words.size() > 1) {
            // The option takes two words: this drops the first, and the loop's own step drops the
            // folder. Without a folder the option ends in the usage text.
            words = words.subspan(1);
            options.extraContent.emplace_back(words[0]);
        } else if (!(write = words[0] == "--write")) {
            // The condition above also sets write, so it is true after --write, and any other word
            // with a dash leads here.
            return Usage();
        }
    }
    const auto* command = std::ranges::find(kCommands, words.empty() ? "" : words[0], &Command::name);
    // The words still include the command, hence the "<=": copy-layout needs 2 arguments, so 2
    // words are refused and 3 are enough.
    if (command == std::end(kCommands) || words.size() <= command->leastArguments) return Usage();

    Host host(options);
    ConfigDataManager::I().Init(nullptr);
    host.engine.Step();
    const Outcome outcome = command->run(words.subspan(1));
    // Faults are looked for before any output, so a command that logged one prints and stores
    // nothing.
    if (!Shared<Log>().faults.empty()) return 1;
    std::cout << outcome.report;
    for (const auto& [file, text] : outcome.files) {
        std::cout << "== " << file << '\n' << (write ? "" : text);
        // The path is looked up in the content, so a command can only name files that exist there.
        // Files are stored one by one, and those before a failed one stay changed.
        if (write && !ReplaceFile(*Shared<Content>().Find(file), text)) return 1;
    }
    return 0;
}

}  // namespace
}  // namespace vq::tool

int main(int count, char** words) {
    try {
        // The vector lasts until Run returns, which keeps the spans over it valid.
        return vq::tool::Run(std::vector<std::string>(words + 1, words + count));
    } catch (const std::exception& error) {
        std::cerr << "content-tool: " << error.what() << '\n';
        return 1;
    }
}
