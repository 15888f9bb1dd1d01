/*
 * Drives the veils for scene loads and screen changes, building on the fades in Veil and
 * SceneVeil. LoadMainMenu fades its own picture along with the veil.
 */
#include "shell/veils/GlobalGUI.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "shell/SceneIndex.h"
#include "shell/services/FirebaseRemote.h"

namespace vq {

VQ_COMPONENT(LoadMainMenu);
VQ_COMPONENT(LoadUIView);
VQ_COMPONENT(GlobalGUI);

void LoadMainMenu::describe(Schema<LoadMainMenu>& schema) {
    schema.Base<SceneVeil>();
    VQ_FIELDS(obj, imgLoading);
}

void LoadMainMenu::ShowBackground(int sceneIndex) {
    SetActive(obj, !FirebaseRemote::I().isLockFeature());
    FadePicture(1);
    LoadScene(sceneIndex);
}

void LoadMainMenu::HideBackground() {
    FadePicture(0);
    FadeOut();
}

void LoadMainMenu::FadePicture(float alpha) {
    if (imgLoading) tween::Fade(*imgLoading, alpha, kFadeSeconds).SetRealTime();
}

void LoadMainMenu::OnSceneLoaded(int sceneIndex) {
    // Only the tutorial lifts the veil here; after other scenes HideBackground must be called.
    if (sceneIndex == SceneIndex::Tutorial) HideBackground();
}

void LoadUIView::EndLoadView(Action callback) {
    // A lowered veil is left alone unless there is a callback, which still has to run through
    // FadeOut.
    if (IsRaised() || callback) FadeOut(std::move(callback));
}

void GlobalGUI::describe(Schema<GlobalGUI>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(loadBattle, loadMainMenu, loadUIView);
}

}  // namespace vq
