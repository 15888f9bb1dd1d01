#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/dialogs/DialogIndex.h"

namespace vq {

class Object;

/// One thing a player can do that pays or earns: the playtest lines that lead up to it, and the lines that do it.
struct PaidAction {
    std::string name;                 ///< Letters, digits and underscores: it names the test.
    std::vector<std::string> setUp;   ///< Up to the moment before, `start` included.
    std::vector<std::string> action;  ///< Usually one tap; the game is killed at moments after the last.
    float seconds = 5;                ///< How long what it shows takes: flights, turning cards, a spinning wheel.
    /// A start does it by itself when it is still due (the login calendar), so the game killed before it ends up
    /// with all of it too, and every kill must.
    bool isRedoneByStart = false;
    /// What the player does to see the rest of it, where that waits for taps (a celebration to close): the state
    /// that a kill must match, once the action is over, is the one after these lines.
    std::vector<std::string> finish = {};
    /// The game is quit cleanly at each moment, instead of being killed.
    bool isQuit = false;
    /// All of it is stored in the very step of the last line (a fight's deciding blow): from then on a stop must
    /// leave all of it, never none.
    bool isWhole = false;
    /// Preferences that a popup counts as it shows (the lose popups toward their sale): a stop before it shows keeps
    /// them as they were before the action, and a stop after keeps them as the whole action does.
    std::vector<std::string> countedAsShown = {};

    friend void PrintTo(const PaidAction& action, std::ostream* out) { *out << action.name; }
};

/// Plays the action on fresh folders with the same seed and kills the game (or quits it) at moments from the very
/// step of its last line to the end of what it shows. After each restart what is stored must be either all of the
/// action or none of it: the state of a game killed just before it, or of one killed once it was over. It must also
/// have been paid in full by then: nothing may still be owed.
void ExpectAllOrNothingWhenKilled(const PaidAction& action);

/// How a game stops before its restart.
enum class Stop { Kill, Quit };

/// A popup that shows what was earned before it, left before its end in one way, against the same popup seen to its
/// end.
struct LeftEarly {
    std::string name;                      ///< Letters, digits and underscores: it names the test.
    std::vector<std::string> setUp;        ///< Up to the popup, `start` included.
    std::vector<std::string> leave;        ///< What the player does instead of seeing it through; may be nothing.
    Stop stop = Stop::Kill;                ///< Then the game stops so.
    std::vector<std::string> playThrough;  ///< Seeing it through, from the end of `setUp`.
    /// Preferences that watching it through keeps and leaving early does not: the time played, or a count of the
    /// popups seen to their end. What the popup gives is never one of them.
    std::vector<std::string> keptByWatching = {};

    friend void PrintTo(const LeftEarly& row, std::ostream* out) { *out << row.name; }
};

/// Requires the restart after leaving early to have what the restart after seeing it through has: every good, every
/// count and all progress that the popup shows were stored before it.
void ExpectSameAsPlayedThrough(const LeftEarly& row);

/// How the dialog that shows what an action gives can fail: its template is missing, or its set-up faults.
enum class DialogFailure { NoTemplate, FaultInSetUp };

/// What an action gives that its dialog shows: goods that stay owed until something pays them, or a hero that the
/// action has handed out already.
enum class Given { Owed, HandedOut };

/// Plays the action with the dialog that shows its goods broken, and requires the restart, after a kill and after a
/// clean quit, to have all of it: the price stays paid, and the goods stay owed until the start or the quit pays them.
void ExpectAllWhenItsDialogFails(const PaidAction& action, DialogIndex dialog, DialogFailure failure,
                                 Given given = Given::Owed);

/// The same, with whatever shows the goods broken by `breakIt`, which runs once the set-up is done: a result popup
/// of the battle scene, or a panel of a screen.
void ExpectAllWhenWhatShowsItFails(const PaidAction& action, const std::function<void()>& breakIt,
                                   Given given = Given::Owed);

/// Leaves an object without its parts, as a template that lost them would make it.
void StripParts(Object& object);

/// The line that plays one of the shared scenario parts, `tests/scenarios/parts/NAME.play`.
std::string ScenarioPart(std::string_view name);

/// Holds each row to `ExpectAllOrNothingWhenKilled`. Each file of rows instantiates it with its own tables.
class KilledAfterTapTest : public testing::TestWithParam<PaidAction> {};

/// Holds each row to `ExpectSameAsPlayedThrough`.
class LeftEarlyTest : public testing::TestWithParam<LeftEarly> {};

/// Names the cases of a table after their actions.
struct NameOfAction {
    template <class Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

}  // namespace vq
