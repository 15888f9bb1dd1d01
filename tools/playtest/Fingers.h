// Fingers and keys for commands and bots. They only queue input, which the next step delivers.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace vq::fingers {

void Tap(Vec2 point);
void PressKey(const std::string& name);

/// These answer false, and do nothing, when the fight control is not on the screen.
bool Press(std::string_view button);
bool Hold(std::string_view button);
void Release(std::string_view button);
/// Puts a finger on the direction pad, or with zero lifts it.
bool Stick(Vec2 direction);

}  // namespace vq::fingers
