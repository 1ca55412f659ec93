/*
 * Counts progress towards missions in the preferences, where it outlasts a session, and clears the
 * counters when a period starts.
 */
#include "game/menus/missions/mission_sessions.h"

#include "game/core/save/stored_values.h"
#include "game/core/save/time_tracker.h"

namespace dustup {

bool MissionSessions::Add(std::string_view counter, int target) {
    // The call itself is counted: with a target of 3 and a counter at 2, this one returns true.
    // Later calls do too, until the counter is reset.
    return AddToStoredInt(counter, 1) >= target;
}

void MissionSessions::ResetDailySessions() {
    TimeTracker::instance->SaveLastMissionUpdateTime(MissionType::Daily, TimeTracker::Now());
    for (const std::string_view counter : DailySessions) Prefs::Get().DeleteKey(counter);
}

void MissionSessions::ResetWeeklySessions() {
    // Secret missions share the weekly period, so both stamps move together.
    TimeTracker::instance->SaveLastMissionUpdateTime(MissionType::Secret, TimeTracker::Now());
    TimeTracker::instance->SaveLastMissionUpdateTime(MissionType::Weekly, TimeTracker::Now());
    for (const std::string_view counter : WeeklySessions) Prefs::Get().DeleteKey(counter);
}

}  // namespace dustup
