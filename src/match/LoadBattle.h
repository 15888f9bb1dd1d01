#pragma once

#include "shell/veils/Veil.h"

namespace vq {

/// The veil between the menus and a battle.
class LoadBattle : public SceneVeil {
public:
    /// Fades in, starts loading the current mode's battle scene, and calls `callback`.
    void EnterBattle(Action callback);
    void HideLoadBattle() { FadeOut(); }
};

}  // namespace vq
