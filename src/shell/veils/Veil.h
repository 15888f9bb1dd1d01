#pragma once

#include "platform/scene/Component.h"

namespace vq {

class CanvasGroup;
class Image;
class Text;

/// A cover over the whole screen that fades in real time, and swallows touches and the back key while it is up.
class Veil : public Component {
public:
    static constexpr float kFadeSeconds = 0.3f;

    static void describe(Schema<Veil>& schema);

protected:
    void FadeIn(Action whenOpaque);
    /// Deactivates the veil after `whenClear`, unless that has raised it again.
    void FadeOut(Action whenClear = {});
    bool IsRaised() const { return raised; }

private:
    void FadeTo(float alpha, Action then);

    Ref<CanvasGroup> canv;
    bool raised = false;
};

/// A veil that loads a scene behind a progress bar.
class SceneVeil : public Veil {
public:
    static void describe(Schema<SceneVeil>& schema);

protected:
    /// Fades in, starts the load and calls `whenStarted`. Does nothing while an earlier load is under way.
    void LoadScene(int sceneIndex, Action whenStarted = {});
    virtual void OnSceneLoaded(int /*sceneIndex*/) {}

private:
    Sequence Load(int sceneIndex);
    void ShowPercent(int percent);
    void ShowLoadingText();

    Ref<Text> progressTx;
    Ref<Image> imgProgress;
    Ref<Text> textLoading;
    bool loading = false;
};

}  // namespace vq
