#pragma once

namespace vq {

/// A skill takes the screen: its banner, a close-up (slowed, for the player's) and no HUD.
void TakeScreen(bool isPlayer, float zoomSize);
void GiveScreenBack(bool isPlayer);

}  // namespace vq
