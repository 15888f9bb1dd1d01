#pragma once

namespace vq {

/// Whether the player holds enough for this hero's next level.
bool CanAffordLevelUp(int hero);

/// Whether the main menu points to the heroes screen: a hero can be levelled or unlocked with what the player holds.
bool isTutorialShop();
/// Whether the result popups' upgrade button gets its notice: a hero can be unlocked, or levelled with some to spare.
bool AnyHeroCanGrow();

}  // namespace vq
