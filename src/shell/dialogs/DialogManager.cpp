/*
 * Keeps the stack of open dialogs and decides which one is current. Show takes a dialog from the
 * pool, sets it up, stacks it and walks it in; HideAndRun checks that the request is allowed, and
 * Dismiss walks the dialog out, returns it to the pool and walks in the one beneath. The fields
 * settingUp and walkingOut mark a dialog in the middle of such a step, so that calls made from
 * inside its own hooks are handled properly.
 */
#include "shell/dialogs/DialogManager.h"

#include "platform/core/EnumNames.h"
#include "platform/scene/Schema.h"
#include "shell/UIPooling.h"

namespace vq {

VQ_COMPONENT(DialogManager);

void DialogManager::describe(Schema<DialogManager>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(dialog_Pool, popupLanguage, fxClaimCoin, fxClaimDiamond, fxClaimTicketSpin, fxClaimDogtag);
}

BaseDialog* DialogManager::Show(DialogIndex dialogID, std::shared_ptr<DialogParams> params) {
    DialogManager& host = I();
    const std::string_view name = TemplateName(dialogID);
    const Object* spawned = name.empty() || !host.dialog_Pool ? nullptr : host.dialog_Pool->Spawn(name);
    BaseDialog* dialog = spawned ? spawned->Find<BaseDialog>() : nullptr;
    if (!dialog) {
        LogError("View prefab not found {}", EnumName(dialogID));
        return nullptr;
    }
    dialog->dialogID = dialogID;
    // A dialog that is shown again while it still shows goods pays them before it shows others.
    dialog->PayOffHeld();
    // The previous value is kept because a Setup may itself show a dialog, and Hide must aim at
    // the outer one again afterwards.
    const Ref<BaseDialog> outer = std::exchange(host.settingUp, dialog);
    Guarded([&] { dialog->Setup(std::move(params)); });
    host.settingUp = outer;
    // A Setup may hide its own dialog. That one never joins the stack and does not walk in, yet
    // the caller still gets it.
    if (!dialog->object().IsActive()) return dialog;

    ++host.showings;
    host.dialogStack.emplace_back(dialog);
    host.currentDialog = dialog;
    dialog->object().MoveToFront();
    dialog->WalkIn();
    return dialog;
}

void DialogManager::Hide() {
    DialogManager& host = I();
    // A dialog in Setup is not stacked yet, so Hide has to name it instead of taking the current
    // one.
    if (host.settingUp) return Hide(host.settingUp.Get());
    if (host.HasPopupLanguage()) return host.HidePopupLanguage();
    if (!host.currentDialog || host.currentDialog->IsTutorial() || host.IsCloseToolTip()) return;
    Hide(host.currentDialog.Get());
}

void DialogManager::HideAndRun(BaseDialog* dialog, Action callback) {
    DialogManager& host = I();
    BaseDialog* current = host.currentDialog.Get();
    // Ignores a dialog that asks to be hidden from its own WalkOut, which would otherwise dismiss
    // it twice.
    if (!dialog || host.walkingOut == dialog) return;
    if (host.settingUp == dialog) {
        dialog->object().SetActive(false);
    } else if (current && current->IsTutorial()) {
        // A tutorial dialog on top blocks the request, and the callback is dropped with it.
        return;
    } else if (dialog != current) {
        LogError("[DialogManager] Hide wrong dialog!!!");
        LogError("Current dialog: {}", EnumName(current ? current->dialogID : DialogIndex::None));
        LogError("Hide dialog: {}", EnumName(dialog->dialogID));
        return;
    } else if (dialog->object().IsActive()) {
        host.Dismiss(*dialog);
    }
    // Also reached when the current dialog is already inactive: nothing is dismissed, but both
    // actions still run.
    callback();
    // The field is cleared before the action runs, so an action that sets a new hideAction does
    // not lose it.
    std::exchange(host.hideAction, nullptr)();
}

BaseDialog* DialogManager::ShownDialog() {
    const Refs<BaseDialog>& stack = I().dialogStack;
    return stack.empty() ? nullptr : stack.back().Get();
}

void DialogManager::Dismiss(BaseDialog& dialog) {
    // WalkOut, or a listener of the closing, may show another dialog. The count then differs, and
    // the dialog on top is not walked in a second time.
    const int showingsBefore = showings;
    const Ref<BaseDialog> outer = std::exchange(walkingOut, dialog);
    Guarded([&] { dialog.WalkOut(); });
    walkingOut = outer;
    dialog_Pool->Despawn(dialog.object());
    ChooseCurrent();
    // A dialog that was shown in the meantime has only just walked in, and still covers the others.
    if (!dialogStack.empty() && showings == showingsBefore) currentDialog->WalkIn();
}

void DialogManager::Unstack(const BaseDialog& dialog) {
    std::erase(dialogStack, &dialog);
}

void DialogManager::ChooseCurrent() {
    std::erase_if(dialogStack, [](const Ref<BaseDialog>& dialog) { return !dialog || !dialog->object().IsActive(); });
    // With an empty stack currentDialog keeps its last value, so use ShownDialog to learn whether
    // a dialog is open.
    if (!dialogStack.empty()) currentDialog = dialogStack.back();
}

}  // namespace vq
