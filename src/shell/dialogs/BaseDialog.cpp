/*
 * Gives dialogs their shared life cycle: DialogManager calls Setup, WalkIn and WalkOut, while
 * activation and deactivation register the back key, pay held goods and update the stack.
 */
#include "shell/dialogs/BaseDialog.h"

#include "platform/scene/Schema.h"
#include "platform/ui/ClipPlayer.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/BackKeyRule.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {

VQ_COMPONENT(BaseDialog);

void BaseDialog::describe(Schema<BaseDialog>& schema) {
    schema.Base<LocalizedPanel>();
    VQ_FIELDS(isSkipDevice);
    VQ_HANDLERS(Close);
}

void BaseDialog::Setup(std::shared_ptr<DialogParams>) {
    if (anim && anim->Has("Open")) anim->Play("Open");
}

void BaseDialog::OnBackKey() {
    if (!isSkipDevice) DialogManager::Hide();
}

void BaseDialog::Close() {
    PlayClick();
    DialogManager::Hide();
}

void BaseDialog::Awake() {
    contentRect = object().FindChild("Content");
    anim = object().Find<ClipPlayer>();
}

void BaseDialog::OnEnable() {
    isShow = true;
    // No action of its own is needed, since the back-key rule reaches the shown dialog through
    // OnBackKey.
    ListenForBackKey(*this, nullptr);
}

void BaseDialog::OnDisable() {
    PayOffHeld();
    DialogManager& host = DialogManager::I();
    // Leaving the stack before onClose lets a listener show another dialog without this one still
    // counted.
    host.Unstack(*this);
    onClose();
    // A close action may have shown this very dialog again.
    isShow = object().IsActive();
    host.ChooseCurrent();
}

}  // namespace vq
