#pragma once

namespace vq {

/// Spends what the player of the running game holds on one hero and on the talents, by the game's own rules.
void SpendOn(int hero);

}  // namespace vq
