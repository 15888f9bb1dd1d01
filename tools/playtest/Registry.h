#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "tools/playtest/Arguments.h"
#include "tools/playtest/Playtest.h"

namespace vq {

/// The commands and state fields of playtest. Any file under tools/playtest adds its own with the macros below.
struct PlaytestRegistry {
    struct Command {
        const char* usage;
        void (*run)(Playtest&, Arguments&);
    };
    using Field = nlohmann::ordered_json (*)();

    std::map<std::string, Command, std::less<>> commands;
    std::map<std::string, Field, std::less<>> fields;

    static PlaytestRegistry& Instance();
};

}  // namespace vq

/// Defines a command, whose body has `game` and `arguments`. It fails by `FailCommand`.
///
///     PLAYTEST_COMMAND(wait, "wait SECONDS") { game.Wait(arguments.Seconds()); }
#define PLAYTEST_COMMAND(name, usage)                                                         \
    static void Command_##name(::vq::Playtest&, ::vq::Arguments&);                            \
    [[maybe_unused]] static const bool kCommand_##name =                                      \
        (::vq::PlaytestRegistry::Instance().commands[#name] = {usage, Command_##name}, true); \
    static void Command_##name([[maybe_unused]] ::vq::Playtest& game, [[maybe_unused]] ::vq::Arguments& arguments)

/// Defines a field of `state`. Its body runs only while the game does, and must change nothing.
///
///     PLAYTEST_FIELD(step) { return Time().step; }
#define PLAYTEST_FIELD(name)                                                     \
    static ::nlohmann::ordered_json Field_##name();                              \
    [[maybe_unused]] static const bool kField_##name =                           \
        (::vq::PlaytestRegistry::Instance().fields[#name] = Field_##name, true); \
    static ::nlohmann::ordered_json Field_##name()
