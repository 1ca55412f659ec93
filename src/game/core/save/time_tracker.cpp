/*
 * Measures periods between starts kept in the save and the wall clock. Stored starts are read
 * through one helper, which replaces a start that lies ahead with the present, while the saving
 * methods write the text they are given unchecked.
 */
#include "game/core/save/time_tracker.h"

#include <algorithm>

#include "game/core/save/stored_values.h"

namespace dustup {
namespace {

constexpr int64_t kAgesAgo = 1'000'000'000;

std::string_view MissionTimeKey(MissionType type) {
    // Indexed by the number of the `MissionType`, so the order must follow that enum. `at` throws
    // for a number beyond the three.
    constexpr std::array keys{TimeTracker::DAILY_MISSION, TimeTracker::WEEKLY_MISSION,
                              TimeTracker::SECRET_MISSION};
    return keys.at(static_cast<size_t>(type));
}

}  // namespace

std::string TimeTracker::Now() { return FormatTimestamp(WallClock::Get().Now()); }

int64_t TimeTracker::GetSecondsFromLastUpdate(std::string_view time) const {
    const std::optional<WallTime> then = ParseTimestamp(time);
    if (!then) return kAgesAgo;
    return std::chrono::duration_cast<std::chrono::seconds>(WallClock::Get().Now() - *then).count();
}

float TimeTracker::GetRemainingSeconds(int64_t coolDown, std::string_view time) const {
    // With a period of 3600, a start 600 seconds ago leaves 3000 and one 600 seconds ahead leaves
    // 3600. Once the period is over the result goes negative.
    return static_cast<float>(coolDown - std::max<int64_t>(GetSecondsFromLastUpdate(time), 0));
}

std::string TimeTracker::StartStoredUnder(std::string_view key) {
    std::string start = Prefs::Get().GetString(key);
    const std::optional<WallTime> then = ParseTimestamp(start);
    // Missing or unreadable text is returned as it is and not overwritten, so that
    // `GetSecondsFromLastUpdate` still counts it as ages ago.
    if (!then || *then <= WallClock::Get().Now()) return start;

    std::string now = Now();
    Prefs::Get().SetString(key, now);
    return now;
}

std::string TimeTracker::GetLastRoomUpdateTime() { return StartStoredUnder(ROOM); }
void TimeTracker::SaveLastRoomUpdateTime(std::string_view time) { Prefs::Get().SetString(ROOM, time); }

std::string TimeTracker::GetLastMissionUpdateTime(MissionType type) {
    return GetStoredInt(MISSION_TIMER_STARTED) == 1 ? StartStoredUnder(MissionTimeKey(type)) : Now();
}

void TimeTracker::SaveLastMissionUpdateTime(MissionType type, std::string_view time) {
    Prefs::Get().SetString(MissionTimeKey(type), time);
}

}  // namespace dustup
