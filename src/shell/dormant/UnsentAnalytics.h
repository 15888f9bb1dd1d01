// Events and user properties that the analytics know of, and that nothing in the game sends yet.
#pragma once

#include <string_view>

#include "platform/device/DateTime.h"

namespace vq::analytics {

using Word = std::string_view;

// The values count up from 0, so `Play_Level` is 0 and `Open_Tournament` is 12. An entry put in
// the middle would renumber those after it.
enum class FirstAction {
    Play_Level,
    Upgrade_Hero_Level,
    Open_Quest,
    Open_FreeKey,
    Open_Chest,
    Open_LuckySpin,
    Open_Shop,
    Open_Chest_Common,
    Open_Chest_Epic,
    Open_OnlineReward,
    Skip_Tutorial,
    Open_Convert,
    Open_Tournament,
};

// The events take text alone; a caller with a number has to convert it first.
void buttonPress(Word prvLocation, Word location, Word btnID, Word gameMode, Word level);
void menuShowUp(Word prvLocation, Word location);
void btnShowUp(Word prvLocation, Word location, Word btnStatus, Word btnID);
void dailyQuestAdd(Word questGroupID, Word questID);
void dailyQuestCompleted(Word questGroupID, Word questID, Word completeMethod);
void unlock_achievement(Word achievement_id, Word achievementLevel);
void achievementClaimed(Word achievement_id, Word achievementLevel);
void login(Word SNSid, Word method);
void eventShowOff(Word eventType, Word eventDuration, Word totalLevel);

/// Calling one sets it: `Props_stars(12)`.
struct UserProperty {
    // A view, not a copy: the text must outlive the property, as the literals below do.
    Word name;

    void operator()(Word value) const;
    // Spares callers the conversion that the events above leave to them.
    void operator()(int value) const;
};

inline constexpr UserProperty Props_storyLevel{"storyLevel"};
inline constexpr UserProperty Props_stars{"stars"};
inline constexpr UserProperty Props_Coin{"Coin"};
inline constexpr UserProperty Props_vipDays{"vipDays"};
inline constexpr UserProperty Props_playTimeTotal{"playTimeTotal"};
inline constexpr UserProperty Props_lastNotPlayTimeTotal{"lastNotPlayTimeTotal"};
inline constexpr UserProperty Props_lastNotPlayDayTotal{"lastNotPlayDayTotal"};
inline constexpr UserProperty Props_Skill_user{"skill_user"};
inline constexpr UserProperty Props_unusedLife{"unusedLife"};
inline constexpr UserProperty Props_totalWatchedVideoAds{"totalWatchedVideoAds"};
inline constexpr UserProperty Props_BombStartBooster{"BombStartBooster"};
inline constexpr UserProperty Props_RocketStartBooster{"RocketStartBooster"};
// The name sent differs from the constant's, so look for the literal when tracing this property.
inline constexpr UserProperty Props_LightningBombStartBooster{"FlowerStartBooster"};
inline constexpr UserProperty Props_BreakCrossLineBooster{"BreakCrossLineBooster"};
inline constexpr UserProperty Props_BreakNChips{"BreakNChips"};
inline constexpr UserProperty Props_BreakSquareBooster{"BreakSquareBooster"};
inline constexpr UserProperty Props_RandomPaintBooster{"RandomPaintBooster"};
// Sent under a shorter name than the constant's.
inline constexpr UserProperty Props_OpenRandomFragmentBooster{"RandFragBooster"};

/// A figure about the player that is kept in the preferences for a report.
struct StoredCount {
    // The preference key. Changing it leaves the value kept under the old key unread.
    Word key;

    int Get() const;
    void Set(int value) const;
};

/// A moment kept in the preferences as its ticks. One that was never kept reads as now.
struct StoredMoment {
    Word key;

    // A caller cannot tell a moment that was never kept from one kept just now.
    DateTime Get() const;
    void Set(DateTime value) const;
};

// These are preference keys, apart from the property names above: setting `playTimeTotal` does not
// set `Props_playTimeTotal`, though both carry the same text.
inline constexpr StoredCount playTimeTotal{"playTimeTotal"};
inline constexpr StoredCount playDayTotal{"playDayTotal"};
inline constexpr StoredCount vipDays{"vipDays"};
inline constexpr StoredMoment lastPlayDay{"lastPlayDay"};
inline constexpr StoredMoment lastPlayTime{"lastPlayTime"};

}  // namespace vq::analytics
