/*
 * Sends each back-key press down one else-if chain, so a single taker consumes it and those
 * further down never see it.
 */
#include "shell/common/BackKeyRule.h"

#include "platform/input/BackKey.h"
#include "shell/common/Guide.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {
namespace {

void AnswerBackKey(const Action& ownAction) {
    DialogManager& dialogs = DialogManager::I();
    if (Guide* guide = Guide::Running()) {
        if (guide->backKeyAdvances) guide->OnNextTutorial();
    } else if (dialogs.HasPopupLanguage()) {
        dialogs.HidePopupLanguage();
    } else if (BaseDialog* dialog = DialogManager::ShownDialog()) {
        dialog->OnBackKey();
    } else if (!dialogs.IsCloseToolTip()) {
        ownAction();
    }
}

}  // namespace

void ListenForBackKey(Component& listener, Action ownAction) {
    // The chain is walked at the moment of the press, so it finds the guide or dialog shown then,
    // not at registration.
    Shared<BackKey>().Listen(listener, {&listener, [ownAction] { AnswerBackKey(ownAction); }});
}

}  // namespace vq
