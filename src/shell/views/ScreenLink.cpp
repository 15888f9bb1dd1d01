/*
 * Forwards screen changes to ViewManager, with HideBackground as the callback for the first
 * screen, and sends messages to the current view's object, or nowhere when there is none.
 */
#include "data/ScreenLink.h"
#include "shell/veils/GlobalGUI.h"
#include "shell/views/ViewManager.h"

namespace vq {

void SwitchToScreen(ViewIndex view) {
    ViewManager::SwitchView(view);
}

void OpenFirstScreen(ViewIndex view, std::shared_ptr<ViewParams> params) {
    ViewManager::SwitchView(view, std::move(params),
                            {GlobalGUI::I().loadMainMenu.Get(), &LoadMainMenu::HideBackground});
}

void SendToCurrentScreen(std::string_view message) {
    if (const View* view = ViewManager::I().CurrentView()) view->object().SendMessage(message);
}

}  // namespace vq
