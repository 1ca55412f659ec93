#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/persistent_manager.h"
#include "game/menus/missions/mission.h"

namespace dustup {

/// Remembers when the room was refilled and the missions were drawn. Times are timestamps as the save holds
/// them.
class TimeTracker : public PersistentManager<TimeTracker> {
public:
    static constexpr std::string_view ROOM = "RoomLastTime";
    static constexpr std::string_view DAILY_MISSION = "DailyMissionTime";
    static constexpr std::string_view WEEKLY_MISSION = "WeeklyMissionTime";
    static constexpr std::string_view SECRET_MISSION = "SecretMissionTime";
    static constexpr std::string_view MISSION_TIMER_STARTED = "timerStarted";

    /// The present moment as a timestamp.
    static std::string Now();

    /// Whole seconds, negative for a time that lies ahead. Text that is no timestamp counts as ages ago.
    int64_t GetSecondsFromLastUpdate(std::string_view time) const;
    float GetRemainingSeconds(int64_t coolDown, std::string_view time) const;

    /// Empty if the room was never refilled.
    std::string GetLastRoomUpdateTime() const;
    void SaveLastRoomUpdateTime(std::string_view time);

    /// The present moment, until the first missions have been drawn.
    std::string GetLastMissionUpdateTime(MissionType type) const;
    void SaveLastMissionUpdateTime(MissionType type, std::string_view time);
};

}  // namespace dustup
