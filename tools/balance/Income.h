#pragma once

#include "platform/scene/Object.h"

namespace vq {

/// Hands the player of the running game what a day and a win bring, by the game's own tables and draws.
class Income {
public:
    /// Pays for the tutorial.
    Income();

    /// Pays yesterday's missions, and then the gifts and free chests of this day.
    void BeginDay(int day);
    /// A first win, by its number over all chapters.
    void Win(int totalLevel);

private:
    void TakeCalendarGift(int day);
    void TakeOnlineGifts();
    void EarnStars(int count);

    Ref<Object> gifts;  ///< The gifts dialog, whose template holds the amounts.
    int stars = 0;
};

}  // namespace vq
