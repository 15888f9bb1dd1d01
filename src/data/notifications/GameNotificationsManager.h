#pragma once

#include <span>
#include <vector>

#include "data/SingletonMono.h"
#include "platform/services/Notifications.h"

namespace vq {

struct PendingNotification {
    Notification notification;
    bool Reschedule = false;  ///< It is sent again after the schedule has been cleared.
};

/// Sends the game's reminders to the notification service, and keeps track of those that are still to come.
class GameNotificationsManager : public SingletonMono<GameNotificationsManager> {
public:
    enum class OperatingMode {
        NoQueue = 0,
        Queue = 1,                 ///< Hold notifications back until the game loses focus.
        ClearOnForegrounding = 2,  ///< Cancel them all when it gains focus.
        QueueAndClear = 3,
        RescheduleAfterClearing = 4,  ///< And then send again those marked `Reschedule`.
        QueueClearAndReschedule = 7,
    };

    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* ReminderChannelId = "reminder_channel1";
    static constexpr const char* NewsChannelId = "news_channel2";
    static constexpr const char* DefaultFilename = "notifications.bin";

    static void describe(Schema<GameNotificationsManager>& schema);

    OperatingMode mode = OperatingMode::NoQueue;
    bool autoBadging = true;
    std::vector<PendingNotification> PendingNotifications;
    Event<const PendingNotification&> LocalNotificationDelivered;
    Event<const PendingNotification&> LocalNotificationExpired;

    /// False for the first three seconds. Until then scheduling and cancelling throw.
    static bool Initialized();
    /// The id of a notification that is known by the key of its text; the same in every run and language.
    static int IdOf(std::string_view key);
    /// Sends one of the game's own reminders.
    static void Remind(int id, std::string title, std::string body, DateTime due);
    /// A random missed-you message.
    static std::string GetMessageNotification();

    void Initialize(std::span<const NotificationChannel> channels);
    /// Does nothing while the player has notifications switched off.
    void SendNotification(Notification notification, bool reschedule);
    PendingNotification& ScheduleNotification(Notification notification);
    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();
    void SetEnableNotification(bool enable);

    void Start() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;

private:
    bool Has(OperatingMode flag) const { return (int(mode) & int(flag)) != 0; }
    Sequence StartUp();
    void OnReceived(const Notification& notification);
    std::optional<PendingNotification> TakePending(std::optional<int> id);
    void OnForegrounding();
    void HandOverQueue();
    void SavePending() const;

    bool inForeground = true;
};

}  // namespace vq
