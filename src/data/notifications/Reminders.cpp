// What `GameNotificationsManager` sends of its own accord.

#include "data/notifications/GameNotificationsManager.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/text/Localization.h"

namespace vq {

namespace {

constexpr float kStartDelay = 3;
constexpr int kMissedYouDays = 14;

constexpr std::array kMissedYou{
    "Reminder.ChangeHero", "Reminder.Spin",     "Reminder.Levels",  "Reminder.Play",       "Reminder.News",
    "Reminder.Enemies",    "Reminder.LongTime", "Reminder.MissYou", "Reminder.Tournament",
};

}  // namespace

int GameNotificationsManager::IdOf(std::string_view key) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    // The bytes must be unsigned: a signed char above 127 would be sign-extended and give another
    // id on some platforms.
    for (const unsigned char byte : key) hash = (hash ^ byte) * 16777619u;
    // Dropping the lowest bit makes the value fit a non-negative int, at most 2147483647.
    return static_cast<int>(hash >> 1);
}

void GameNotificationsManager::Remind(int id, std::string title, std::string body, DateTime due) {
    Notification reminder;
    reminder.id = id;
    reminder.title = std::move(title);
    reminder.body = std::move(body);
    reminder.deliveryTime = due;
    reminder.smallIcon = "notify_icon_small";
    reminder.largeIcon = "notify_large_icon";
    // `true` marks the reminder to be sent again after a clearing.
    I().SendNotification(std::move(reminder), true);
}

std::string GameNotificationsManager::GetMessageNotification() {
    return Localize(kMissedYou[VisualRandom().Range(0, Count(kMissedYou))]);
}

Sequence GameNotificationsManager::StartUp() {
    co_await Seconds(kStartDelay);
    const std::vector<NotificationChannel> channels{
        {ChannelId, "Default Game Channel", "Generic notifications"},
        {NewsChannelId, "News Channel", "News feed notifications"},
        {ReminderChannelId, "Reminder Channel", "Reminder notifications"},
    };
    // Must precede the loop, since scheduling throws until this has run.
    Initialize(channels);
    for (int day = 1; day <= kMissedYouDays; ++day) {
        // The ids 1 to 14 are the same in every run, so a new start replaces the earlier messages
        // instead of adding to them, and moves them to 1 to 14 days from now. Other reminders must
        // keep off these ids, or one would replace the other.
        Remind(day, std::string(kApplicationName), GetMessageNotification(), ThisDevice().Now().AddDays(day));
    }
}

}  // namespace vq
