#include "tests/support/KilledAfterTap.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "platform/core/Build.h"
#include "platform/core/Log.h"
#include "shell/UIPooling.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

using Json = nlohmann::ordered_json;

/// From the step of the action on, a few steps in, and then spread over what it shows.
constexpr float kMoments[] = {0, 1.0f / 60, 2.0f / 60, 0.25f, 0.5f, 0.8f, 1.1f, 1.5f, 2, 2.6f, 3.3f, 4.2f, 5.5f, 7};

/// Kept by the start itself, by the clock or by the ticket counter, whatever the player did.
const std::set<std::string, std::less<>> kPassing{
    "owed.rewards", "first_session",          "currentUser", "currentUser@", "online.time",
    "lastLogin",    "time_get_online_reward",
};

/// A clean quit also stores the time played, which differs with the moment of the quit.
constexpr const char* kPlayTimeKey = "time_get_online_reward";

/// What a game keeps of the player, with the save record read as the JSON it is.
Json Stored(Playtest& game) {
    Json kept = Json::object();
    const Json prefs = game.State("/prefs");
    for (const auto& [key, value] : prefs.items()) {
        if (kPassing.contains(key)) continue;
        kept[key] = value.is_string() && key == "SAVE_GAME_DATA" ? Json::parse(value.get<std::string>()) : value;
    }
    if (kept.contains("SAVE_GAME_DATA")) {
        for (const std::string& field : kPassing) kept["SAVE_GAME_DATA"].erase(field);
    }
    return kept;
}

/// The items of the owed record.
Json Owed(Playtest& game) {
    const Json owed = game.State("/prefs/owed.rewards");
    return owed.is_string() ? Json::parse(owed.get<std::string>()).value("items", Json::array()) : Json::array();
}

/// What a start makes of a killed game, once the player is past the title; or, with `killed` off, of one quit.
Json Restarted(Playtest& game, bool killed = true) {
    game.Run(killed ? "restart killed" : "restart");
    game.Run("tap BootGameManager.btnPlay");
    game.Wait(6);
    EXPECT_EQ(Owed(game), Json::array()) << "a start pays all that is owed";
    return Stored(game);
}

/// Nothing: killed just before the action. With `isOver`, the player has also seen the rest of it. With `killed` off,
/// the game is quit instead.
Json Killed(const PaidAction& action, std::optional<float> after, bool isOver = false, bool killed = true) {
    Playtest game;
    for (const std::string& line : action.setUp) game.Run(line);
    if (after) {
        for (const std::string& line : action.action) game.Run(line);
        if (*after > 0) game.Wait(*after);
    }
    if (isOver) {
        for (const std::string& line : action.finish) game.Run(line);
    }
    return Restarted(game, killed);
}

/// What a game stopped at that moment keeps of the action, whatever the time played.
Json Stopped(const PaidAction& action, std::optional<float> after, bool isOver = false) {
    Json kept = Killed(action, after, isOver, !action.isQuit);
    if (action.isQuit) kept.erase(kPlayTimeKey);
    return kept;
}

/// The keys at which two states differ, for a failure to name.
std::string Differences(const Json& state, const Json& other) {
    std::string keys;
    for (const auto& [key, value] : state.items()) {
        if (!other.contains(key) || other[key] != value) keys += " " + key;
    }
    for (const auto& [key, value] : other.items()) {
        if (!state.contains(key)) keys += " " + key;
    }
    if (state.contains("SAVE_GAME_DATA") && other.contains("SAVE_GAME_DATA")) {
        for (const auto& [field, value] : state["SAVE_GAME_DATA"].items()) {
            if (other["SAVE_GAME_DATA"].value(field, Json()) != value) keys += " SAVE_GAME_DATA/" + field;
        }
    }
    return keys;
}

UIPooling& DialogPool() {
    for (Component* component : ActiveComponents()) {
        auto* pool = dynamic_cast<UIPooling*>(component);
        if (pool && pool->strRoot == "ui/dialogs") return *pool;
    }
    throw std::logic_error("no dialog pool");
}

/// Takes the dialog's template away, or leaves its instance without the parts that its set-up needs.
void Break(DialogIndex dialog, DialogFailure failure) {
    UIPooling& pool = DialogPool();
    const std::string name(TemplateName(dialog));
    UIPoolObject* entry = pool.Find(name);
    ASSERT_NE(entry, nullptr) << name;
    if (failure == DialogFailure::NoTemplate) {
        entry->name = "Missing" + name + "Template";
        return;
    }
    pool.Despawn(*pool.Spawn(name));
    StripParts(*entry->tfSpawned);
}

/// Steps on for so long, through the faults of a broken dialog.
void WaitThroughFaults(Playtest& game, float seconds) {
    for (int step = 0; step < ToInt(seconds * kStepsPerSecond); ++step) {
        try {
            game.Step();
        } catch (const std::exception&) {
            // The broken dialog faults as it is stepped; what counts is what is stored.
        }
    }
}

}  // namespace

void StripParts(Object& object) {
    for (Object* part : std::vector(object.Children())) part->DestroyNow();
}

void ExpectAllWhenItsDialogFails(const PaidAction& action, DialogIndex dialog, DialogFailure failure, Given given) {
    ExpectAllWhenWhatShowsItFails(
        action, [&] { Break(dialog, failure); }, given);
}

void ExpectAllWhenWhatShowsItFails(const PaidAction& action, const std::function<void()>& breakIt, Given given) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        const Json all = Killed(action, action.seconds + 1, true, killed);
        Playtest game;
        for (const std::string& line : action.setUp) game.Run(line);
        breakIt();
        for (const std::string& line : action.action) game.Answer(line);
        WaitThroughFaults(game, action.seconds + 1);
        if (given == Given::Owed) {
            EXPECT_NE(Owed(game), Json::array()) << "the goods should still be owed, with no dialog to pay them off";
        }
        const Json restarted = Restarted(game, killed);
        EXPECT_EQ(restarted, all) << "it differs from all at" << Differences(restarted, all);
    }
}

std::string ScenarioPart(std::string_view name) {
    return fmt::format("include {}/tests/scenarios/parts/{}.play", SourceFolder(), name);
}

/// The state without the counts of a popup that shows, once each is found as it was before the action or as the whole
/// action leaves it.
Json WithoutShownCounts(Json state, const PaidAction& action, const Json& before, const Json& after) {
    for (const std::string& key : action.countedAsShown) {
        const Json value = state.value(key, Json());
        EXPECT_TRUE(value == before.value(key, Json()) || value == after.value(key, Json()))
            << key << " is " << value << ", neither as before nor as after";
        state.erase(key);
    }
    return state;
}

void ExpectAllOrNothingWhenKilled(const PaidAction& action) {
    const Json stoppedBefore = Stopped(action, std::nullopt);
    const Json stoppedAfter = Stopped(action, action.seconds + 1, true);
    const Json before = WithoutShownCounts(stoppedBefore, action, stoppedBefore, stoppedAfter);
    const Json after = WithoutShownCounts(stoppedAfter, action, stoppedBefore, stoppedAfter);
    if (action.isRedoneByStart) {
        ASSERT_EQ(before, after) << action.name << " is not done again by a start";
    } else {
        ASSERT_NE(stoppedBefore, stoppedAfter) << action.name << " changes nothing that is stored";
    }
    for (const float moment : kMoments) {
        if (moment > action.seconds) break;
        SCOPED_TRACE(
            fmt::format("{} {} {} s after its last line", action.name, action.isQuit ? "quit" : "killed", moment));
        const Json stopped = WithoutShownCounts(Stopped(action, moment), action, stoppedBefore, stoppedAfter);
        if (stopped == after || (stopped == before && !action.isWhole)) continue;
        ADD_FAILURE() << (action.isWhole ? "not all of it" : "neither none nor all of it")
                      << "; it differs from none at" << Differences(stopped, before) << "\nand from all at"
                      << Differences(stopped, after);
    }
}

void ExpectSameAsPlayedThrough(const LeftEarly& row) {
    const bool killed = row.stop == Stop::Kill;
    Json left = Killed({row.name, row.setUp, row.leave}, 0.0f, false, killed);
    Json through = Killed({row.name, row.setUp, row.playThrough}, 0.0f, false, killed);
    for (const std::string& key : row.keptByWatching) {
        left.erase(key);
        through.erase(key);
    }
    EXPECT_EQ(left, through) << "it differs from the popup seen through at" << Differences(left, through);
}

TEST_P(KilledAfterTapTest, KeepsAllOrNothing) {
    ExpectAllOrNothingWhenKilled(GetParam());
}

TEST_P(LeftEarlyTest, KeepsWhatSeeingItThroughKeeps) {
    ExpectSameAsPlayedThrough(GetParam());
}

}  // namespace vq
