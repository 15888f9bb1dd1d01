/*
 * Keeps a list of coming reminders beside the notification service, and brings the two in line
 * when the game gains or loses focus. A reminder goes from SendNotification to
 * ScheduleNotification, which hands it over at once or, in queue mode, holds it until focus is
 * lost. At that point HandOverQueue passes on what was held and SavePending writes the list to a
 * file, from which OnForegrounding rebuilds it later. Entries also leave the list when they are
 * cancelled, received in the foreground or found overdue by Update. Initialize must run before any
 * of this.
 */
#include "data/notifications/GameNotificationsManager.h"

#include "data/player/DataManager.h"
#include "platform/device/Device.h"
#include "platform/scene/Schema.h"
#include "platform/services/local/LocalNotifications.h"
#include "platform/storage/Files.h"

namespace vq {

namespace {

constexpr double kMinimumNotificationSeconds = 2;

struct Readiness {
    bool initialized = false;
};

void RequireInitialized() {
    if (!GameNotificationsManager::Initialized()) throw std::logic_error("Must call Initialize() first.");
}

Notifications& Service() {
    return Shared<Notifications>();
}

// Without a delivery time a notification never counts as due.
bool IsDueBefore(const Notification& notification, DateTime time) {
    return notification.deliveryTime && *notification.deliveryTime < time;
}

std::vector<Notification> ReadSaved() {
    const std::filesystem::path& folder = ThisDevice().dataFolder;
    if (folder.empty()) return {};
    // When there is no file to read, the text of an empty list stands in, so a first run starts
    // with nothing saved.
    return ParseNotifications(ReadFile(folder / GameNotificationsManager::DefaultFilename).value_or("[]"));
}

}  // namespace

VQ_COMPONENT(GameNotificationsManager);

void GameNotificationsManager::describe(Schema<GameNotificationsManager>& schema) {
    VQ_FIELDS(mode, autoBadging);
}

bool GameNotificationsManager::Initialized() {
    return Shared<Readiness>().initialized;
}

void GameNotificationsManager::Start() {
    StartSequence(StartUp());
}

void GameNotificationsManager::Initialize(std::span<const NotificationChannel> channels) {
    if (Initialized()) throw std::logic_error("NotificationsManager already initialized.");
    for (const NotificationChannel& channel : channels) Service().RegisterChannel(channel);
    Service().received.Subscribe(this, &GameNotificationsManager::OnReceived);
    // Before the foreground step, which may schedule.
    Shared<Readiness>().initialized = true;
    OnForegrounding();
}

void GameNotificationsManager::SendNotification(Notification notification, bool reschedule) {
    if (!DataManager::I().isNotification()) return;
    if (notification.channel.empty()) notification.channel = ChannelId;
    // The returned reference points into the list, so it is used at once, before another change
    // can invalidate it.
    ScheduleNotification(std::move(notification)).Reschedule = reschedule;
}

PendingNotification& GameNotificationsManager::ScheduleNotification(Notification notification) {
    RequireInitialized();
    // A saved copy may still carry the mark from its last hand-over. Cleared, it counts as held
    // back, and HandOverQueue will not skip it.
    notification.scheduled = false;
    if (!Has(OperatingMode::Queue) || !notification.deliveryTime) {
        Service().Schedule(notification);
    } else if (!notification.id) {
        // A held notification needs an id now, so that it can be cancelled before the service sees
        // it. The list size tells apart two that are made in the same clock tick.
        notification.id = IdOf(fmt::format("{} {}", ThisDevice().Now().ticks, PendingNotifications.size()));
    }
    // The service keeps one notification per id, and so must the list, or a cancelled one would come back.
    TakePending(notification.id);
    return PendingNotifications.emplace_back(PendingNotification{std::move(notification)});
}

std::optional<PendingNotification> GameNotificationsManager::TakePending(std::optional<int> id) {
    const auto found = std::ranges::find(PendingNotifications, id, [](const auto& p) { return p.notification.id; });
    if (found == PendingNotifications.end()) return std::nullopt;
    // Moved out before the erase, which would destroy it.
    PendingNotification taken = std::move(*found);
    PendingNotifications.erase(found);
    return taken;
}

void GameNotificationsManager::CancelNotification(int id) {
    RequireInitialized();
    Service().Cancel(id);
    TakePending(id);
}

void GameNotificationsManager::CancelAllNotifications() {
    RequireInitialized();
    Service().CancelAll();
    PendingNotifications.clear();
}

void GameNotificationsManager::DismissNotification(int id) {
    RequireInitialized();
    Service().Dismiss(id);
}

void GameNotificationsManager::DismissAllNotifications() {
    RequireInitialized();
    Service().DismissAll();
}

// Switching off drops all reminders and needs Initialize to have run. Switching on again does not
// bring them back.
void GameNotificationsManager::SetEnableNotification(bool enable) {
    DataManager::I().SetIsNotification(enable);
    if (!enable) CancelAllNotifications();
}

void GameNotificationsManager::OnReceived(const Notification& notification) {
    // What arrives in the background raises no event; the list is rebuilt on return anyway.
    if (!inForeground) return;
    if (const auto pending = TakePending(notification.id)) LocalNotificationDelivered(*pending);
}

void GameNotificationsManager::Update() {
    if (!Has(OperatingMode::Queue) || PendingNotifications.empty()) return;
    const DateTime now = ThisDevice().Now();
    std::vector<PendingNotification> expired;
    // Walking backwards keeps the remaining indices right after an erase.
    for (int i = Count(PendingNotifications) - 1; i >= 0; --i) {
        if (!IsDueBefore(PendingNotifications[i].notification, now)) continue;
        expired.push_back(std::move(PendingNotifications[i]));
        PendingNotifications.erase(PendingNotifications.begin() + i);
    }
    // The events come after the loop, so a listener may schedule or cancel without upsetting the
    // walk over the list.
    for (const PendingNotification& pending : expired) LocalNotificationExpired(pending);
}

void GameNotificationsManager::OnFocus(bool hasFocus) {
    if (!Initialized()) return;
    inForeground = hasFocus;
    if (hasFocus) return OnForegrounding();
    // The hand-over must come before saving, because SavePending keeps only entries marked as
    // scheduled.
    if (Has(OperatingMode::Queue)) HandOverQueue();
    SavePending();
}

void GameNotificationsManager::OnForegrounding() {
    // The file written at the last loss of focus replaces the list in memory. Clearing first keeps
    // entries from appearing twice.
    PendingNotifications.clear();
    const bool clearing = Has(OperatingMode::ClearOnForegrounding);
    if (clearing) Service().CancelAll();
    for (const Notification& saved : ReadSaved()) {
        // An empty delivery time compares as earlier than now, so such entries are dropped along
        // with the overdue ones.
        if (saved.deliveryTime <= ThisDevice().Now()) continue;
        if (!clearing) {
            PendingNotifications.push_back({saved});
        } else if (Has(OperatingMode::RescheduleAfterClearing)) {
            // The file holds notifications without this flag. If it were not set again, the
            // reminder would be left out of the next save and come back only once.
            ScheduleNotification(saved).Reschedule = true;
        }
    }
}

void GameNotificationsManager::HandOverQueue() {
    const DateTime soonest = ThisDevice().Now().AddSeconds(kMinimumNotificationSeconds);
    // Held entries that are overdue or due within two seconds are dropped instead of sent; those
    // already with the service stay.
    std::erase_if(PendingNotifications, [&](const PendingNotification& pending) {
        return !pending.notification.scheduled && IsDueBefore(pending.notification, soonest);
    });

    const auto hasBadge = [](const auto& pending) { return pending.notification.badgeNumber.has_value(); };
    // One badge number set by hand switches automatic numbering off for the whole list.
    const bool badging = autoBadging && std::ranges::none_of(PendingNotifications, hasBadge);
    if (badging) {
        // Sorted by time, three held reminders get badges 1, 2 and 3 in the order in which they
        // will appear.
        std::ranges::stable_sort(PendingNotifications, {}, [](const auto& p) { return p.notification.deliveryTime; });
    }
    int badge = 0;
    for (auto& [notification, reschedule] : PendingNotifications) {
        if (notification.scheduled) continue;
        if (badging) notification.badgeNumber = ++badge;
        Service().Schedule(notification);
        // The number belongs to this hand-over only. Left in place it would be saved too, and
        // later look like one set by hand, which stops the numbering.
        if (badging) notification.badgeNumber.reset();
    }
}

void GameNotificationsManager::SavePending() const {
    if (ThisDevice().dataFolder.empty()) return;
    std::vector<Notification> kept;
    for (const auto& [notification, reschedule] : PendingNotifications) {
        // With QueueAndClear nothing is kept, with QueueClearAndReschedule only marked entries
        // that have a delivery time, and without clearing every scheduled one.
        const bool comesBack = Has(OperatingMode::RescheduleAfterClearing) && reschedule && notification.deliveryTime;
        if (notification.scheduled && (comesBack || !Has(OperatingMode::ClearOnForegrounding))) {
            kept.push_back(notification);
        }
    }
    ReplaceFile(ThisDevice().dataFolder / DefaultFilename, SerializeNotifications(kept));
}

}  // namespace vq
