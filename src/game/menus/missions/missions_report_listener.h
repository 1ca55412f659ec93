#pragma once

#include "game/core/singleton.h"
#include "game/menus/missions/mission.h"

namespace dustup {

/// The one place to which the game reports what might count for a mission.
class MissionsReportListener : public QuarnUtility::Singleton<MissionsReportListener> {
public:
    /// Safe to call at any time: it does nothing unless a mission of that kind is being tracked.
    void ReceiveReportOnMission(Mission _mission);

    /// Completes the tracked mission of that kind, whatever its counter says.
    void CallMissionComplete(Mission _mission);
};

/// `ReportMissions(Mission::DailyWin, Mission::WeeklyWin)` reports each in turn.
void ReportMissions(std::same_as<Mission> auto... missions) {
    (MissionsReportListener::Instance().ReceiveReportOnMission(missions), ...);
}

}  // namespace dustup
