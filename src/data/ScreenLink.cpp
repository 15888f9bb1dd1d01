/*
 * Turns both kinds of screen request into one logged error with the view's number; messages have
 * no effect.
 */
#include "data/ScreenLink.h"

#include "platform/core/Log.h"

namespace vq {

void SwitchToScreen(ViewIndex view) {
    LogError("There is no screen {} yet", int(view));
}

void OpenFirstScreen(ViewIndex view, std::shared_ptr<ViewParams> /*params*/) {
    SwitchToScreen(view);
}

void SendToCurrentScreen(std::string_view /*message*/) {}

}  // namespace vq
