#pragma once

#include <memory>
#include <string_view>

#include "shell/views/ViewIndex.h"

/// All that the game's data asks of the screens, so that no other file here includes interface code.
namespace vq {

void SwitchToScreen(ViewIndex view);

/// Opens the main scene's first screen, and then lifts the loading veil.
void OpenFirstScreen(ViewIndex view, std::shared_ptr<ViewParams> params);

/// Calls the current screen's handler of this name, if it has one.
void SendToCurrentScreen(std::string_view message);

}  // namespace vq
