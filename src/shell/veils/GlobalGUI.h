#pragma once

#include "data/SingletonMono.h"
#include "match/LoadBattle.h"
#include "shell/veils/Veil.h"

namespace vq {

/// The veil over a load of the main scene or the tutorial.
class LoadMainMenu : public SceneVeil {
public:
    static void describe(Schema<LoadMainMenu>& schema);

    /// The veil stays until `HideBackground`; over the tutorial it lifts by itself.
    void ShowBackground(int sceneIndex);
    void HideBackground();

private:
    void OnSceneLoaded(int sceneIndex) override;
    void FadePicture(float alpha);

    Ref<Object> obj;  ///< The running hero, which a locked build leaves out.
    Ref<Image> imgLoading;
};

/// The veil over a change of screen. `SwitchBehindVeil` is the usual way to it.
class LoadUIView : public Veil {
public:
    void StartoadView(Action callback) { FadeIn(std::move(callback)); }
    /// `View::WalkedIn` calls this, so a screen need not.
    void EndLoadView(Action callback = {});
};

/// Holds the three veils across scene loads.
class GlobalGUI : public SingletonMono<GlobalGUI> {
public:
    static void describe(Schema<GlobalGUI>& schema);

    Ref<LoadBattle> loadBattle;
    Ref<LoadMainMenu> loadMainMenu;
    Ref<LoadUIView> loadUIView;
};

}  // namespace vq
