#pragma once

#include <string>

namespace vq {

class BaseDialog;

/// Counts a granted offer in the save record. The first one ends the interstitials.
void CountOffer();

// The packs that both the shop and the offer popups hand out. Each `Take` counts the offer, marks the pack as taken and
// opens the pack dialog, which it answers; for a pack that is gone it does nothing and answers null.

bool IsChapterPackTaken(int chapter);
BaseDialog* TakeChapterPack(int chapter, std::string location);

inline constexpr int kSupplyPacks = 4;
int SupplyPacksTaken();
/// The name of the next one, in the current language.
std::string SupplyPackTitle();
BaseDialog* TakeSupplyPack(std::string location);

bool IsRemoveAdsTaken();
BaseDialog* TakeRemoveAdsPack(std::string location);

}  // namespace vq
