#pragma once

#include <string>

namespace vq {

/// Counts a granted offer in the save record. The first one ends the interstitials.
void CountOffer();

// The packs that both the shop and the offer popups hand out. Each `Take` counts the offer, marks the pack as taken and
// opens the pack dialog.

bool IsChapterPackTaken(int chapter);
void TakeChapterPack(int chapter, std::string location);

inline constexpr int kSupplyPacks = 4;
int SupplyPacksTaken();
/// The name of the next one, in the current language.
std::string SupplyPackTitle();
void TakeSupplyPack(std::string location);

bool IsRemoveAdsTaken();
void TakeRemoveAdsPack(std::string location);

}  // namespace vq
