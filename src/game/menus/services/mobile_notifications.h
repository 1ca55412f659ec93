#pragma once

#include <string>
#include <vector>

#include "engine/platform/services/notifications.h"
#include "engine/scene/component.h"

namespace dustup {

/// Schedules the reminders that call the player back: two on the first day, and one a day after any later
/// start. It belongs on an object that lasts the whole run.
class MobileNotifications : public Component {
public:
    static constexpr int firstID = 847321;
    static constexpr int secondID = 847325;
    static constexpr int permanentID = 847326;

    void OnStart() override;

private:
    struct Reminder {
        int id;
        std::string channelId;
        DeviceNotification notification;
    };

    void Schedule(int id, std::string channelId, std::chrono::hours delay);
    void OnApplicationPause(bool paused);

    std::vector<Reminder> reminders;
};

}  // namespace dustup
