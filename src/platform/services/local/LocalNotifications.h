#pragma once

#include <map>
#include <vector>

#include "platform/services/Notifications.h"

namespace vq {

/// A schedule kept in the data folder. Notifications that fall due while the game runs raise `received`.
class LocalNotifications : public Notifications {
public:
    static constexpr const char* kFile = "schedule.json";

    std::vector<NotificationChannel> channels;
    /// By id.
    std::map<int, Notification> schedule;
    std::map<int, Notification> shown;

    /// Reads the stored schedule, less what fell due while the game was not running.
    LocalNotifications();

    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void Dismiss(int id) override { shown.erase(id); }
    void DismissAll() override { shown.clear(); }

    /// Delivers what is due. Called between steps.
    void Poll();
    /// Stores the schedule if it has changed.
    void Store();

private:
    bool changed = false;
};

/// A list of notifications as text, and back. Text that is not such a list gives an empty one.
std::string SerializeNotifications(const std::vector<Notification>& notifications);
std::vector<Notification> ParseNotifications(std::string_view text);

}  // namespace vq
