/*
 * Turns reports of game events into finished missions. A report is dropped unless its kind has a
 * tracker; otherwise it is counted, and one that reaches the target completes the mission through
 * the manager. The tracker is looked up again at that point, so completion can also be called
 * directly, without a report.
 */
#include "game/menus/missions/missions_report_listener.h"

#include "game/menus/missions/mission_manager.h"
#include "game/menus/missions/mission_sessions.h"

namespace dustup {
namespace {

MissionTracker* TrackerOf(Mission kind) {
    return MissionManager::instance ? MissionManager::instance->FindTracker(kind) : nullptr;
}

/// Counts a report, and returns whether there have been enough. A kind without a counter needs only one.
bool CountReport(Mission kind) {
    MissionSessions& sessions = MissionSessions::Instance();
    // A kind that needs several reports must have a case here. Without one it falls to `default`
    // and completes on its first report.
    switch (kind) {
        case Mission::DailyRevive: return sessions.AddDailyRevive();
        case Mission::DailyWin: return sessions.AddDailyWins();
        case Mission::DailyKnockout: return sessions.AddDailyKnockOut();
        case Mission::DailyStartWeapon: return sessions.AddDailyStartWeapon();
        case Mission::DailyKillEnemies: return sessions.AddDailyKills();
        case Mission::WeeklyRevive: return sessions.AddWeeklyRevive();
        case Mission::WeeklyWin: return sessions.AddWeeklyWin();
        case Mission::WeeklyStartWeapon: return sessions.AddWeeklyStartWeapon();
        case Mission::WeeklyLevelUp: return sessions.AddWeeklyLevelUp();
        case Mission::WeeklyKillEnemies: return sessions.AddWeeklyKills();
        case Mission::WeeklyKnockout: return sessions.AddWeeklyKnockout();
        case Mission::WeeklyHitEnemyWithEnemy: return sessions.AddWeeklyHitEnemyWithEnemy();
        case Mission::WeeklyEnemyIntoCrusher: return sessions.AddWeeklyEnemyIntoCrusher();
        case Mission::WeeklyEnemyIntoTrap: return sessions.AddWeeklyEnemyIntoTrap();
        case Mission::WeeklyEnemyIntoHelicopter: return sessions.AddWeeklyEnemyIntoHelicpter();
        case Mission::WeeklyEnemyIntoEngine: return sessions.AddWeeklyEnemyIntoEngine();
        case Mission::WeeklyEnemyIntoWater: return sessions.AddWeeklyEnemyIntoWater();
        case Mission::WeeklyEnemyIntoGiantBall: return sessions.AddWeeklyEnemyIntoGiantBall();
        case Mission::WeeklyEnemyIntoGoal: return sessions.AddWeeklyEnemyIntoGoal();
        case Mission::SecretDestoryWeapons: return sessions.AddSecretDestroyedWeapon();
        default: return true;
    }
}

}  // namespace

void MissionsReportListener::ReceiveReportOnMission(Mission _mission) {
    // Tested before anything is counted, so reports made while no such mission is tracked leave
    // its counter alone.
    if (!TrackerOf(_mission)) return;
    if (MissionName(_mission).empty()) {
        LogError("Mission Not Defined");
    } else if (CountReport(_mission)) {
        // For `DailyWin`, with its target of 5 and a fresh counter, four reports stop at the test
        // above and the fifth arrives here.
        CallMissionComplete(_mission);
    }
}

void MissionsReportListener::CallMissionComplete(Mission _mission) {
    // The manager needs no test of its own, as `TrackerOf` returns null when there is none.
    if (MissionTracker* tracker = TrackerOf(_mission)) MissionManager::instance->MissionCompleted(*tracker);
}

}  // namespace dustup
