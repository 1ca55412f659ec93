/*
 * Loads the mission assets, restores their state from the save and keeps a pool of available and a
 * list of active missions for each type. Drawing moves a mission from the pool to the active list,
 * and a tracker is attached to each active one. Completing and claiming only set flags, so a
 * finished mission holds its slot until its period ends or it is rerolled. Changes of state are
 * written to the save as they happen, which is what lets the lists be rebuilt from it at any time.
 */
#include "game/menus/missions/mission_manager.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/resources.h"
#include "game/core/save/game_data.h"
#include "game/core/save/time_tracker.h"
#include "game/menus/missions/mission_sessions.h"
#include "game/menus/missions/mission_states.h"

namespace dustup {
namespace {

constexpr int kUnlockLevel = 5;
constexpr std::array kAllTypes{MissionType::Daily, MissionType::Weekly, MissionType::Secret};

int ActiveAtOnce(MissionType type) { return type == MissionType::Secret ? 1 : 3; }

bool IsPeriodOver(MissionType type, int seconds) {
    TimeTracker& times = *TimeTracker::instance;
    return times.GetRemainingSeconds(seconds, times.GetLastMissionUpdateTime(type)) <= 0;
}

}  // namespace

bool MissionManager::AreMissionsUnlocked() { return GameData::instance->GetPlayerLevel() >= kUnlockLevel; }

void MissionManager::OnFirstCopy() {
    if (!AreMissionsUnlocked()) {
        Owner().Destroy();
        // Whoever uses the manager has to check for null, as the object goes away for players
        // below the unlock level.
        instance = nullptr;
        return;
    }
    // Loading works on the list of valid missions, so that has to be filled first.
    InitAllMissions();
    LoadCurrentMissions();
}

// --- Loading ---

void MissionManager::InitAllMissions() {
    AllPlayerMissions.clear();
    ValidPlayerMissions.clear();
    for (const auto& mission : Resources::Get().LoadAll<PlayerMission>(DIR_CREATED_MISSIONS)) {
        // The id is the position in loading order and the key to the saved state. It is given
        // before the level check, so gaining a level does not renumber anything, but adding or
        // reordering assets can.
        mission->MissionId = Count(AllPlayerMissions);
        AllPlayerMissions.push_back(*mission);
        if (mission->requiredPlayerLevel <= GameData::instance->GetPlayerLevel())
            ValidPlayerMissions.push_back(*mission);
    }
}

void MissionManager::LoadCurrentMissions() {
    // Both checks come before the state is read, because they reset the saved state of expired
    // missions. Read earlier, the old missions would still be active when the new ones are drawn.
    // The draws in turn need the pools that are built in between.
    const bool dailyExpired = AreDailyMissionExpired();
    const bool weeklyExpired = AreWeeklyMissionExpired();
    StatusBasedOnSaveData();
    ListsBasedOnStatus();

    if (GetStoredInt(TimeTracker::MISSION_TIMER_STARTED) != 1) InitFirstGame();
    if (dailyExpired) DrawMissions(MissionType::Daily);
    if (weeklyExpired) {
        DrawMissions(MissionType::Weekly);
        DrawMissions(MissionType::Secret);
    }
    InitMissionTrackers();
}

void MissionManager::LoadActiveMissionOnUI() {
    // Opening the screen therefore also renews expired missions and replaces the trackers.
    LoadCurrentMissions();
    for (PlayerMission* mission : AllActive()) RowRequested.Raise(*mission);
}

// True only for the call that finds the period over. Resetting the sessions stamps the current
// time, so asking again says false, and the caller must keep the first answer.
bool MissionManager::AreDailyMissionExpired() {
    if (!IsPeriodOver(MissionType::Daily, dailySecondsTime)) return false;
    MissionSessions::Instance().ResetDailySessions();
    MakeAllAvailable(MissionType::Daily);
    return true;
}

bool MissionManager::AreWeeklyMissionExpired() {
    if (!IsPeriodOver(MissionType::Weekly, weeklySecondsTime)) return false;
    MissionSessions::Instance().ResetWeeklySessions();
    MakeAllAvailable(MissionType::Weekly);
    // Secret missions have no period of their own and are renewed with the weekly ones.
    MakeAllAvailable(MissionType::Secret);
    return true;
}

void MissionManager::StatusBasedOnSaveData() {
    const MissionStates& states = MissionStates::Instance();
    for (PlayerMission* mission : ValidPlayerMissions) {
        mission->Active = states.IsMissionActive(mission->MissionId);
        mission->Completed = states.IsMissionCompleted(mission->MissionId);
        // A saved claim counts only together with a saved completion.
        mission->Claimed = mission->Completed && states.IsMissionClaimed(mission->MissionId);
    }
}

void MissionManager::ListsBasedOnStatus() {
    for (const MissionType type : kAllTypes) {
        ActiveOf(type).clear();
        AvailableOf(type).clear();
    }
    // A completed mission that is still active stays in its active list. One that is completed but
    // not active goes into neither list, so it cannot be drawn.
    for (PlayerMission* mission : ValidPlayerMissions) {
        if (mission->Active) {
            ActiveOf(mission->missionType).push_back(mission);
        } else if (!mission->Completed) {
            AvailableOf(mission->missionType).push_back(mission);
        }
    }
}

void MissionManager::InitFirstGame() {
    for (const MissionType type : kAllTypes) {
        DrawMissions(type);
        TimeTracker::instance->SaveLastMissionUpdateTime(type, TimeTracker::Now());
    }
    // Set once all types have been drawn and stamped, so that later loads skip this.
    Prefs::Get().SetInt(TimeTracker::MISSION_TIMER_STARTED, 1);
}

void MissionManager::InitMissionTrackers() {
    while (!Trackers.empty()) StopTracking(*Trackers.back());
    for (PlayerMission* mission : AllActive()) Track(*mission);
}

// --- A mission's life ---

void MissionManager::DrawMissions(MissionType type) {
    // When the pool runs dry, the remaining draws do nothing and fewer missions are active.
    for (int i = 0; i < ActiveAtOnce(type); ++i) CreateNewMission(type);
}

PlayerMission* MissionManager::CreateNewMission(MissionType type) {
    if (AvailableOf(type).empty()) return nullptr;

    PlayerMission* mission = GameRandom().Pick(AvailableOf(type));
    // Leaving the pool keeps the same mission from being drawn twice.
    RemoveFirst(AvailableOf(type), mission);
    AddOnce(ActiveOf(type), mission);
    mission->Active = true;
    MissionStates::Instance().SaveMissionActive(mission->MissionId);
    return mission;
}

void MissionManager::MissionCompleted(MissionTracker& missionTracker) {
    PlayerMission& mission = *missionTracker.PlayerMission;
    mission.Completed = true;
    MissionStates::Instance().SaveMissionCompleted(mission.MissionId);
    // Comes last, since the tracker is not to be used after this. The mission stays active, which
    // is how its unclaimed reward is found later.
    StopTracking(missionTracker);
}

void MissionManager::MissionClaimed(PlayerMission& claimedMission) {
    claimedMission.Claimed = true;
    MissionStates::Instance().SaveMissionClaimed(claimedMission.MissionId);
}

bool MissionManager::MissionRerolled(PlayerMission& reRolledMission) {
    const MissionType type = reRolledMission.missionType;
    // Drawn while the old mission is still outside the pool, so it cannot replace itself. A failed
    // draw returns before anything has changed.
    PlayerMission* drawn = CreateNewMission(type);
    if (!drawn) return false;

    // A completed mission has already lost its tracker, so there may be none to stop.
    if (MissionTracker* tracker = FindTracker(reRolledMission.mission)) StopTracking(*tracker);
    MakeAvailable(reRolledMission);
    RemoveFirst(ActiveOf(type), &reRolledMission);
    // Back in the pool, the mission can come up again in a later draw.
    AvailableOf(type).push_back(reRolledMission);

    Track(*drawn);
    RowRequested.Raise(*drawn);
    return true;
}

void MissionManager::MakeAvailable(PlayerMission& mission) {
    mission.Active = mission.Completed = mission.Claimed = false;
    MissionStates::Instance().SaveMissionAvailable(mission.MissionId);
}

void MissionManager::MakeAllAvailable(MissionType type) {
    // Goes through all missions, not just the valid ones, so that no old state is left in the save
    // for those above the player's level.
    for (PlayerMission* mission : AllPlayerMissions) {
        if (mission->missionType == type) MakeAvailable(*mission);
    }
}

bool MissionManager::HasAnyUnclaimedMission() const {
    return AnyOf(ValidPlayerMissions,
                 [](const PlayerMission* each) { return each->Active && each->Completed && !each->Claimed; });
}

// --- Trackers and lists ---

MissionTracker* MissionManager::FindTracker(Mission kind) const {
    for (MissionTracker* tracker : Trackers) {
        if (tracker->Mission == kind) return tracker;
    }
    return nullptr;
}

void MissionManager::Track(PlayerMission& mission) {
    // The tracker becomes a component of the manager's own object.
    Trackers.push_back(Owner().Add<MissionTracker>(mission));
}

void MissionManager::StopTracking(MissionTracker& tracker) {
    RemoveFirst(Trackers, &tracker);
    tracker.Exterminate();
}

RefList<PlayerMission>& MissionManager::AvailableOf(MissionType type) {
    if (type == MissionType::Daily) return available_DailyMissions;
    return type == MissionType::Weekly ? available_WeeklyMissions : available_SecretMissions;
}

RefList<PlayerMission>& MissionManager::ActiveOf(MissionType type) {
    if (type == MissionType::Daily) return active_DailyMissions;
    return type == MissionType::Weekly ? active_WeeklyMissions : active_SecretMissions;
}

RefList<PlayerMission> MissionManager::AllActive() const {
    RefList<PlayerMission> all;
    // This order is also the one in which the screen is asked for its rows: weekly, secret, daily.
    for (const auto* list : {&active_WeeklyMissions, &active_SecretMissions, &active_DailyMissions}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

}  // namespace dustup
