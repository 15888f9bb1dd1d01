#include "menus/HelpView.h"

#include "platform/scene/Schema.h"
#include "shell/audio/AudioManager.h"
#include "shell/views/ViewManager.h"

namespace vq {

VQ_COMPONENT(HelpView);

void HelpView::describe(Schema<HelpView>& schema) {
    schema.Base<View>();
    VQ_HANDLERS(OnClose);
}

void HelpView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(std::move(params));
    isClosing = false;
}

void HelpView::OnClose() {
    // A second press would skip the pause menu too, and leave the fight frozen.
    if (std::exchange(isClosing, true)) return;
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    ViewManager::SwitchPrevious(nullptr, nullptr);
}

}  // namespace vq
