#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/persistent_manager.h"
#include "game/menus/missions/mission.h"

namespace dustup {

/// Remembers when the room was refilled and the missions were drawn. Times are timestamps as the save holds
/// them.
///
/// Each of those starts a period on the date, which the player may set back. A stored start that lies ahead
/// is then read as now, and stored so: the period runs whole from here rather than until the date catches up.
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
    /// What is left of a period of `coolDown` seconds that began at `time`: never more than the whole period.
    float GetRemainingSeconds(int64_t coolDown, std::string_view time) const;

    /// Empty if the room was never refilled.
    std::string GetLastRoomUpdateTime();
    void SaveLastRoomUpdateTime(std::string_view time);

    /// The present moment, until the first missions have been drawn.
    std::string GetLastMissionUpdateTime(MissionType type);
    void SaveLastMissionUpdateTime(MissionType type, std::string_view time);

private:
    static std::string StartStoredUnder(std::string_view key);
};

}  // namespace dustup
