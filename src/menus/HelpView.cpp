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

void HelpView::OnClose() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    ViewManager::SwitchPrevious(nullptr, nullptr);
}

}  // namespace vq
