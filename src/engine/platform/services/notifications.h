#pragma once

#include <map>
#include <string>

#include "engine/base/subsystem.h"
#include "engine/platform/wall_clock.h"

namespace dustup {

struct NotificationChannel {
    static constexpr int kDefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = kDefaultImportance;
};

struct DeviceNotification {
    std::string title;
    std::string text;
    WallTime fireTime;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// Reminders that the device shows while the game is not running.
class NotificationCenter : public Subsystem<NotificationCenter> {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces an earlier notification with the same id.
    virtual void Send(const DeviceNotification& notification, const std::string& channelId, int id) = 0;
    virtual void CancelAll() = 0;
    virtual NotificationStatus Status(int id) const = 0;
};

/// Keeps the schedule and writes it to the log; nothing is shown.
class LocalNotificationCenter final : public NotificationCenter {
public:
    struct Entry {
        DeviceNotification notification;
        std::string channelId;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const DeviceNotification& notification, const std::string& channelId, int id) override;
    void CancelAll() override;
    NotificationStatus Status(int id) const override;

    const std::map<int, Entry>& Schedule() const { return schedule; }

private:
    std::map<std::string, NotificationChannel> channels;
    std::map<int, Entry> schedule;
};

}  // namespace dustup
