/*
 * Opens views and dialogs by name, and reports which are up. `open` turns the name into an enum
 * value, fetches sample parameters for it from the tables in Samples, and hands both to the view
 * or dialog manager. A view is waited for until it has arrived, while a dialog gets a single step.
 * The `view` and `dialogs` fields read the managers back, and other commands use them to tell
 * where the game is.
 */
#include <nlohmann/json.hpp>

#include "data/match/CampaignSelection.h"
#include "platform/core/EnumNames.h"
#include "platform/text/Localization.h"
#include "shell/common/Reward.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/MessageDialogs.h"
#include "shell/language/LocalizeMono.h"
#include "shell/views/ViewManager.h"
#include "tools/playtest/Registry.h"
#include "tools/playtest/Samples.h"

namespace vq {
namespace {

template <class Index>
Index Named(const std::string& name) {
    const std::optional<Index> index = ParseEnum<Index>(name);
    if (!index) FailCommand("nothing is called {}", name);
    return *index;
}

// Null when the table has no sample, and the screen is then opened without parameters. A sample is
// a function called at each opening, so its texts follow the current language and no parameters
// are shared between openings.
template <class Table>
auto SampleFor(const Table& table, typename Table::key_type index) {
    return table.contains(index) ? table.at(index)() : nullptr;
}

void OpenView(Playtest& game, ViewIndex view) {
    // Shared with the callback, because the view may still arrive after this function has given up
    // and its locals are gone.
    const auto arrived = std::make_shared<bool>(false);
    ViewManager::SwitchView(view, SampleFor(Samples::Instance().views, view), {&game, [arrived] { *arrived = true; }});
    if (!game.StepUntil([&] { return *arrived; }, 5)) FailCommand("{} did not walk in", EnumName(view));
}

void OpenDialog(Playtest& game, DialogIndex dialog) {
    if (!DialogManager::Show(dialog, SampleFor(Samples::Instance().dialogs, dialog)))
        FailCommand("{} has no template", EnumName(dialog));
    game.Step();
}

/// A message that the game shows, in the language of the moment.
template <class Params>
std::shared_ptr<Params> SampleMessage(std::string message) {
    auto params = std::make_shared<Params>();
    params->msg = WithLineBreaks(std::move(message));
    return params;
}

}  // namespace

Samples& Samples::Instance() {
    // Built on first use, so a sample can be registered before main begins, whatever the order in
    // which files are initialised.
    static Samples samples;
    return samples;
}

PLAYTEST_COMMAND(open, "open view|dialog NAME") {
    const std::string kind = arguments.Word();
    const std::string name = arguments.Word();
    game.RequireStarted();
    if (kind == "view") return OpenView(game, Named<ViewIndex>(name));
    if (kind == "dialog") return OpenDialog(game, Named<DialogIndex>(name));
    arguments.Reject("it opens a view or a dialog");
}

PLAYTEST_FIELD(view) {
    const ViewManager* screens = ViewManager::Find();
    const View* view = screens ? screens->CurrentView() : nullptr;
    // With no manager or no current view this gives the name of None, so the field is a string in
    // every case.
    return EnumName(view ? view->viewID : ViewIndex::None);
}

PLAYTEST_FIELD(dialogs) {
    // Stays an empty array when there is no dialog manager, so a reader can simply ask whether it
    // is empty.
    auto names = nlohmann::ordered_json::array();
    if (const DialogManager* host = DialogManager::Find()) {
        for (const Ref<BaseDialog>& dialog : host->Stack()) names.push_back(EnumName(dialog->dialogID));
    }
    return names;
}

SAMPLE_DIALOG(MessageDialog) {
    return SampleMessage<MessageDialogParams>(Localize("Other.NotificationSelectMode"));
}

SAMPLE_DIALOG(MessageWithOptionDialog) {
    const auto params =
        SampleMessage<MessageWithOptionDialogParams>(Localize("Heroes.NotiValue", Reward{CurrencyType::GEM}.Name()));
    params->option = Localize("Heroes.Go");
    return params;
}

SAMPLE_DIALOG(YesNoDialog) {
    return SampleMessage<YesNoDialogParams>(Localize("Exit.Message"));
}

// The hero picker is reached by choosing a level, which it then names.
SAMPLE_VIEW(StoryModeView) {
    // Both are indexes, so this is the first chapter and its third level. The view is given no
    // parameters, and the choice reaches it through the selection.
    CampaignSelection::MapSelected() = 0;
    CampaignSelection::LevelSelected() = 2;
    return nullptr;
}

}  // namespace vq
