// What `GameNotificationsManager` sends of its own accord.

#include "data/notifications/GameNotificationsManager.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"

namespace vq {

namespace {

constexpr float kStartDelay = 3;
constexpr int kMissedYouDays = 14;

constexpr std::array kMissedYou{
    "Change heros to join the battle!",
    "Feeling lucky? COME BACK and SPIN",
    "There are so many levels to beat ! Come and play Velquor!",
    "It's time to play Velquor!",
    "Hey! You are missing out lots of new stuff on Velquor. Come and play now! ",
    "We need you today. Let's get back and destroy new enemies !!!",
    "We haven't heard you for a while.Comeback and fight now? We miss you.",
    "We miss you here! Come play the game!",
    "Join with superhero in a power tournament now!",
};

}  // namespace

int GameNotificationsManager::IdOf(std::string_view body) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const unsigned char byte : body) hash = (hash ^ byte) * 16777619u;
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
    I().SendNotification(std::move(reminder), true);
}

std::string GameNotificationsManager::GetMessageNotification() {
    return kMissedYou[Random().Range(0, Count(kMissedYou))];
}

Sequence GameNotificationsManager::StartUp() {
    co_await Seconds(kStartDelay);
    const std::vector<NotificationChannel> channels{
        {ChannelId, "Default Game Channel", "Generic notifications"},
        {NewsChannelId, "News Channel", "News feed notifications"},
        {ReminderChannelId, "Reminder Channel", "Reminder notifications"},
    };
    Initialize(channels);
    for (int day = 1; day <= kMissedYouDays; ++day) {
        Remind(day, std::string(kApplicationName), GetMessageNotification(), ThisDevice().Now().AddDays(day));
    }
}

}  // namespace vq
