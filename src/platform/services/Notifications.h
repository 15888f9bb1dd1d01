#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/device/DateTime.h"

namespace vq {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::optional<int> id;
    std::string title;
    std::string body;
    std::string channel;
    std::optional<DateTime> deliveryTime;  ///< None means at once.
    std::optional<int> badgeNumber;
    std::string smallIcon;
    std::string largeIcon;
    bool scheduled = false;  ///< It has been handed to the service.
};

/// The service that shows notifications at a set time. It keeps one notification per id.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// A notification fell due while the game was running.
    Event<const Notification&> received;

    /// The first channel is the default one.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Marks it as scheduled, and gives it an id and a channel where it has none.
    virtual void Schedule(Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Removes notifications that have been shown.
    virtual void Dismiss(int id) = 0;
    virtual void DismissAll() = 0;
};

}  // namespace vq
