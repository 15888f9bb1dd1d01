/*
 * Gathers the usual ways of moving between screens, dialogs, the shop and the store page. Screen
 * changes are wrapped in an Action and handed to the veil, which decides when to run it, so code
 * after such a call must not count on the new screen.
 */
#include "shell/common/Navigation.h"

#include "platform/services/WebPages.h"
#include "shell/SceneIndex.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/FirebaseRemote.h"
#include "shell/veils/GlobalGUI.h"
#include "shell/views/ViewManager.h"

namespace vq {

void SwitchBehindVeil(ViewIndex view, std::shared_ptr<ViewParams> params) {
    // The lambda shares ownership of params, which keeps them alive until the veil runs the
    // change.
    BehindVeil({&ViewManager::I(), [view, params] { ViewManager::SwitchView(view, params); }});
}

void BehindVeil(Action change) {
    GlobalGUI::I().loadUIView->StartoadView(std::move(change));
}

void GoBackTo(ViewIndex parent) {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    SwitchBehindVeil(parent);
}

void GoBackToPrevious(ViewIndex fallback) {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    BehindVeil({&ViewManager::I(), [fallback] { ViewManager::SwitchPrevious(fallback); }});
}

void BackOutOfDialog() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    // Hide picks its own target, such as an open language popup, and may close nothing during a
    // tutorial dialog.
    DialogManager::Hide();
}

void LoadMainScene() {
    GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::MainScene);
}

void OpenShop(ShopPanel page) {
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(page));
}

namespace {

constexpr std::string_view kStorePage = "store";

}  // namespace

bool HasStorePage() {
    return Shared<WebPages>().Has(kStorePage);
}

void OpenStorePage() {
    Shared<WebPages>().Open(kStorePage, FirebaseRemote::I().app_id_android());
}

}  // namespace vq
