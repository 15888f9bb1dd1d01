#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// The game's one rule for the back key. A press goes to the first of: a running guide, the language popup, the shown
/// dialog, a text tooltip, and `ownAction` of the topmost live listener.
/// Screens and dialogs listen by themselves; the HUD and the popups outside the stack call this once.
void ListenForBackKey(Component& listener, Action ownAction);

}  // namespace vq
