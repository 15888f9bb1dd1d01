/// What the main menu asks of the player's state.
#pragma once

namespace vq {

inline constexpr int kStarterPack = 5;

bool IsChestWaiting();
bool IsGiftWaiting();
bool IsFreeSpinWaiting();
bool IsPassRewardWaiting();

bool IsComboPackOnSale(int pack);
bool IsAnyComboPackOnSale();

/// Stores the stars and the progress of a win whose popup never closed. It pays no coins.
void CheckWinCache();

}  // namespace vq
