/*
 * Gives the screen to one fighter's skill and takes it back, through the shared HUD, match manager
 * and camera. Each step of TakeScreen has its counterpart in GiveScreenBack, so the calls belong
 * in pairs with the same isPlayer.
 */
#include "fighters/states/Staging.h"

#include "match/battle/InGameManager.h"
#include "match/hud/InGameGUI.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {

void TakeScreen(bool isPlayer, float zoomSize) {
    InGameGUI::I().OnHideUI();
    InGameManager::I().OnHightLightSkill(isPlayer, true);
    CameraFxHandle& camera = CameraFxHandle::I();
    camera.skipUseFightSpace = true;
    if (isPlayer) {
        camera.ShowP1(zoomSize, true);
    } else {
        camera.ShowP2(zoomSize, false);
    }
}

void GiveScreenBack(bool isPlayer) {
    InGameGUI::I().OnShowUI();
    InGameManager::I().OnHightLightSkill(isPlayer, false);
    CameraFxHandle& camera = CameraFxHandle::I();
    camera.skipUseFightSpace = false;
    camera.ResetShow();
}

}  // namespace vq
