/*
 * Fades a full-screen cover in and out and, for SceneVeil, loads a scene behind it. LoadScene
 * raises the veil, and only once it is opaque does Load start and update the bar each frame. The
 * raised flag follows the latest request, not the visible alpha.
 */
#include "shell/veils/Veil.h"

#include "platform/input/BackKey.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace vq {

VQ_COMPONENT(Veil);
VQ_COMPONENT(SceneVeil);

void Veil::describe(Schema<Veil>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(canv);
}

void Veil::FadeIn(Action whenOpaque) {
    raised = true;
    object().SetActive(true);
    Shared<BackKey>().Listen(*this, nullptr);
    FadeTo(1, std::move(whenOpaque));
}

void Veil::FadeOut(Action whenClear) {
    // Cleared as the fade begins, so IsRaised is already false while the veil is still partly
    // visible.
    raised = false;
    FadeTo(0, {this, [this, whenClear] {
                   whenClear();
                   // The callback may have called FadeIn, and deactivating then would hide the
                   // newly raised veil.
                   if (!raised) object().SetActive(false);
               }});
}

void Veil::FadeTo(float alpha, Action then) {
    // Ends any fade under way, so that two don't drive the same canvas.
    tween::Kill(*canv);
    tween::Fade(*canv, alpha, kFadeSeconds).SetRealTime().OnComplete(std::move(then));
}

void SceneVeil::describe(Schema<SceneVeil>& schema) {
    schema.Base<Veil>();
    VQ_FIELDS(progressTx, imgProgress, textLoading);
}

void SceneVeil::LoadScene(int sceneIndex, Action whenStarted) {
    // Both conditions must hold: a veil lowered in mid-load no longer blocks a new request.
    if (loading && IsRaised()) return;
    loading = true;
    ShowPercent(0);
    ShowLoadingText();
    Shared<Localization>().onLanguageChanged.Subscribe(this, &SceneVeil::ShowLoadingText);
    FadeIn({this, [this, sceneIndex, whenStarted] {
                StartSequence(Load(sceneIndex));
                whenStarted();
            }});
}

Sequence SceneVeil::Load(int sceneIndex) {
    Shared<Scenes>().Load(sceneIndex);
    // Progress of 0.5 shows 50% and fills half the bar. The loop ends only when the percentage
    // reaches 100.
    for (int percent = 0; percent < 100;) {
        percent = ToInt(Shared<Scenes>().Progress() * 100);
        ShowPercent(percent);
        co_await NextFrame();
    }
    // Cleared before the hook, so an override may start another load.
    loading = false;
    OnSceneLoaded(sceneIndex);
}

void SceneVeil::ShowPercent(int percent) {
    progressTx->SetText(Format("{0}%", percent));
    imgProgress->fill = static_cast<float>(percent) / 100;
}

void SceneVeil::ShowLoadingText() {
    textLoading->SetText(Localize("Other.Loading") + "...");
}

}  // namespace vq
