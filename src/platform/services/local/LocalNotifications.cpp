/*
 * Keeps a schedule of notifications by id, delivers those that fall due, and converts the schedule
 * to JSON text and back. The constructor loads the stored schedule, Schedule and Cancel alter it
 * in memory, and Poll moves due entries to shown and raises received. Alterations set changed, and
 * the file is written only when Store finds that flag set.
 */
#include "platform/services/local/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "platform/device/Device.h"
#include "platform/storage/Files.h"

namespace vq {
namespace {

using Json = nlohmann::ordered_json;

// Writing and reading both walk these two tables, so a field added here is stored and restored
// under the same name.
constexpr std::pair<const char*, std::string Notification::*> kTexts[] = {{"title", &Notification::title},
                                                                          {"body", &Notification::body},
                                                                          {"channel", &Notification::channel},
                                                                          {"smallIcon", &Notification::smallIcon},
                                                                          {"largeIcon", &Notification::largeIcon}};
constexpr std::pair<const char*, std::optional<int> Notification::*> kNumbers[] = {
    {"id", &Notification::id}, {"badge", &Notification::badgeNumber}};

Notification FromJson(const Json& record) {
    Notification notification{.deliveryTime = DateTime::Parse(record.value("due", "")), .scheduled = true};
    for (const auto& [name, field] : kTexts) notification.*field = record.value(name, "");
    for (const auto& [name, field] : kNumbers) {
        if (record.contains(name)) notification.*field = record[name].get<int>();
    }
    return notification;
}

bool IsDue(const Notification& notification, DateTime now) {
    // A missing delivery time stands for now, which makes the notification due at once.
    return notification.deliveryTime.value_or(now) <= now;
}

}  // namespace

std::string SerializeNotifications(const std::vector<Notification>& notifications) {
    Json records = Json::array();
    for (const Notification& notification : notifications) {
        Json& record = records.emplace_back();
        for (const auto& [name, field] : kNumbers) {
            // An absent number is left out of the record, and reading then leaves the field empty.
            if (notification.*field) record[name] = *(notification.*field);
        }
        for (const auto& [name, field] : kTexts) record[name] = notification.*field;
        if (notification.deliveryTime) record["due"] = notification.deliveryTime->ToString();
    }
    return records.dump(1, ' ', false, Json::error_handler_t::replace);
}

// Malformed JSON, a record that is not an object or a text field of another type throws, so one
// bad record empties the whole list.
std::vector<Notification> ParseNotifications(std::string_view text) try {
    std::vector<Notification> notifications;
    for (const Json& record : Json::parse(text)) notifications.push_back(FromJson(record));
    return notifications;
} catch (const Json::exception&) {
    return {};
}

LocalNotifications::LocalNotifications() {
    const Device& device = ThisDevice();
    if (device.dataFolder.empty()) return;
    for (const Notification& stored : ParseNotifications(ReadFile(device.dataFolder / kFile).value_or("[]"))) {
        // Dropping an overdue record does not set changed, so it stays in the file until a later
        // change is stored.
        if (stored.id && !IsDue(stored, device.Now())) schedule[*stored.id] = stored;
    }
}

void LocalNotifications::Schedule(Notification& notification) {
    // Takes the lowest positive id that is not scheduled: with 1 and 3 in use, the new one gets 2.
    // The caller's object receives it and can cancel by it.
    for (int id = 1; !notification.id; ++id) {
        if (!schedule.contains(id)) notification.id = id;
    }
    if (notification.channel.empty() && !channels.empty()) notification.channel = channels.front().id;
    notification.scheduled = true;
    // An entry with the same id is replaced.
    schedule[*notification.id] = notification;
    changed = true;
}

void LocalNotifications::Cancel(int id) {
    // An unknown id erases nothing and causes no write.
    changed |= schedule.erase(id) > 0;
}

void LocalNotifications::CancelAll() {
    schedule.clear();
    changed = true;
}

void LocalNotifications::Poll() {
    if (schedule.empty()) return;
    const DateTime now = ThisDevice().Now();
    // Copies are gathered first, because Cancel erases from the schedule and handlers may alter it
    // too; either would disturb the loop above.
    std::vector<Notification> due;
    for (const auto& [id, notification] : schedule) {
        if (IsDue(notification, now)) due.push_back(notification);
    }
    for (const Notification& notification : due) {
        // The entry leaves the schedule before the event, so a handler can schedule the same id
        // again without losing it.
        Cancel(*notification.id);
        shown[*notification.id] = notification;
        received(notification);
    }
}

void LocalNotifications::Store() {
    // Clears the flag as it tests it, so further calls write nothing until the schedule changes
    // again.
    if (!std::exchange(changed, false) || ThisDevice().dataFolder.empty()) return;
    std::vector<Notification> all;
    for (const auto& [id, notification] : schedule) all.push_back(notification);
    ReplaceFile(ThisDevice().dataFolder / kFile, SerializeNotifications(all));
}

}  // namespace vq
