// The rules of the gifts that come with time or for videos, which the main menu's notice dots also follow.
#pragma once

#include <string>

#include "shell/common/Reward.h"

namespace vq {

/// Seconds of play that make the next online gift ready.
inline constexpr int kSecondsPerOnlineGift = 240;

/// How long the next online gift still takes; 0 or less when it is ready.
int SecondsToOnlineGift();
bool IsOnlineGiftWaiting();
/// Only while none of the four video gifts has reached its daily cap.
bool AreVideoGiftsWaiting();

/// Hands a gift out through the reward dialog. The grade of soul stones is drawn now.
void GiveGift(Reward gift, const std::string& source, bool offerBonus);

}  // namespace vq
