// Looking at the state, and the fields that the engine alone can fill.
#include "platform/core/Time.h"
#include "platform/services/local/LocalServices.h"
#include "platform/storage/Preferences.h"
#include "tools/playtest/Condition.h"
#include "tools/playtest/Registry.h"

namespace vq {

// Without a path the whole state is merged into the reply, so its fields stand at the top level;
// with one, the value found goes under "value".
PLAYTEST_COMMAND(state, "state [PATH]") {
    if (arguments.Empty()) return game.Reply().update(game.State());
    game.Reply()["value"] = game.State(arguments.Word());
}

PLAYTEST_COMMAND(print, "print PATH") {
    const std::string path = arguments.Word();
    LogInfo("{} = {}", path, OneLine(game.State(path)));
}

PLAYTEST_COMMAND(expect, "expect PATH OP VALUE") {
    const Condition condition(arguments);
    const PlayJson actual = game.State(condition.Path());
    if (!condition.HoldsFor(actual)) FailCommand("{}", condition.Mismatch(actual));
}

PLAYTEST_COMMAND(until, "until PATH OP VALUE [within SECONDS]") {
    // The limit comes off the arguments first, so that the condition is built from what remains.
    const float limit = arguments.TakeTimeLimit(Playtest::kPatienceSeconds);
    const Condition condition(arguments);
    // The path is read anew at each check, because the game changes as it steps. On a timeout it
    // is read once more, so the message shows the value at the end of the wait.
    if (game.StepUntil([&] { return condition.HoldsFor(game.State(condition.Path())); }, limit)) return;
    FailCommand("after {} s: {}", limit, condition.Mismatch(game.State(condition.Path())));
}

PLAYTEST_FIELD(prefs) {
    PlayJson prefs = PlayJson::object();
    for (const auto& [key, value] : Prefs().All()) {
        prefs[key] = std::visit([](const auto& held) { return PlayJson(held); }, value);
    }
    return prefs;
}

PLAYTEST_FIELD(save) {
    // The last argument makes parse return a discarded value instead of throwing. Text that is not
    // JSON, or is JSON but no object, such as [1], therefore gives an empty object.
    const PlayJson record = PlayJson::parse(Prefs().GetString("SAVE_GAME_DATA"), nullptr, false);
    return record.is_object() ? record : PlayJson::object();
}

PLAYTEST_FIELD(events) {
    PlayJson events = PlayJson::array();
    for (const AnalyticsEvent& event : Shared<LocalServices>().analytics.events) {
        events.push_back(PlayJson::parse(ToJsonText(event)));
    }
    return events;
}

PLAYTEST_FIELD(notifications) {
    PlayJson scheduled = PlayJson::array();
    for (const auto& [id, notice] : Shared<LocalServices>().notifications.schedule) {
        // A notice without a delivery time counts as due now, so its "due" moves with the clock
        // from one reading to the next.
        const DateTime due = notice.deliveryTime.value_or(ThisDevice().Now());
        scheduled.push_back({{"id", id}, {"title", notice.title}, {"body", notice.body}, {"due", due.ToString()}});
    }
    return scheduled;
}

PLAYTEST_FIELD(pages) {
    return Shared<LocalServices>().webPages.opened;
}

PLAYTEST_FIELD(faults) {
    return Shared<Log>().faults;
}

PLAYTEST_FIELD(clock) {
    return ThisDevice().Now().ToString();
}

PLAYTEST_FIELD(timeScale) {
    return Time().scale;
}

PLAYTEST_FIELD(quit) {
    return ThisDevice().quitRequested;
}

}  // namespace vq
