#pragma once

#include "platform/core/Event.h"
#include "shell/views/ViewIndex.h"
#include "shop/PopupIapParams.h"

namespace vq {

/// Fades the screen-change veil in and switches; the new screen lifts the veil when it has walked in.
void SwitchBehindVeil(ViewIndex view, std::shared_ptr<ViewParams> params = {});
/// The same for any other kind of switch, which `change` makes.
void BehindVeil(Action change);
/// A screen's usual back operation: the back sound, and `SwitchBehindVeil`.
void GoBackTo(ViewIndex parent);
/// The same to the top of the back stack, or to `fallback` when there is no screen to return to.
void GoBackToPrevious(ViewIndex fallback);
/// A dialog's usual back operation: the back sound, and `DialogManager::Hide`.
void BackOutOfDialog();
/// Loads the main scene behind its veil.
void LoadMainScene();

/// Shows the shop dialog on one of its pages.
void OpenShop(ShopPanel page);
/// Whether the game has a page in the store: without one, nothing offers to open it.
bool HasStorePage();
/// Opens the game's page in the store.
void OpenStorePage();

}  // namespace vq
