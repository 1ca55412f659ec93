/*
 * Keeps one entry for each notification id and works out its status from the wall clock when
 * asked, with no timer. A channel must be registered before anything is sent to it.
 */
#include "engine/platform/services/notifications.h"

#include "engine/base/log.h"

namespace dustup {

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    channels[channel.id] = channel;
}

void LocalNotificationCenter::Send(const DeviceNotification& notification, const std::string& channelId,
                                   int id) {
    const auto channel = channels.find(channelId);
    if (channel == channels.end()) {
        // The new notification is dropped, and an earlier one with this id stays scheduled.
        LogError("Notification {} is for the channel '{}', which is not registered", id, channelId);
        return;
    }
    schedule[id] = {notification, channelId};
    // Only the log uses the rounded delay: 100 seconds reads as 2 minutes, and a time five minutes
    // past as -5.
    const auto delay =
        std::chrono::round<std::chrono::minutes>(notification.fireTime - WallClock::Get().Now());
    LogInfo("Notification {} on {} in {} minutes: {}", id, channel->second.name, delay.count(),
            notification.title);
}

void LocalNotificationCenter::CancelAll() {
    if (!schedule.empty()) LogInfo("Notifications cancelled");
    schedule.clear();
}

NotificationStatus LocalNotificationCenter::Status(int id) const {
    const auto entry = schedule.find(id);
    if (entry == schedule.end()) return NotificationStatus::Unknown;
    // A time equal to now is due. A delivered entry stays until it is replaced or cancelled, after
    // which its id is unknown.
    const bool due = entry->second.notification.fireTime <= WallClock::Get().Now();
    return due ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

}  // namespace dustup
