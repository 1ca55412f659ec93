#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "game/core/persistent_manager.h"
#include "game/menus/missions/player_mission.h"

namespace dustup {

/// Keeps three daily missions, three weekly ones and a secret one active, and renews them as their periods
/// end. There is no `instance` until the player has reached the level that unlocks missions.
class MissionManager : public PersistentManager<MissionManager> {
public:
    /// After the managers that hold the save and the time.
    static constexpr int kCreateOrder = PersistentManager::kCreateOrder + 1;

    static constexpr int dailySecondsTime = 86400;
    static constexpr int weeklySecondsTime = 604800;
    static constexpr std::string_view DIR_CREATED_MISSIONS = "CreatedMissions";

    /// Whether the player has come far enough for there to be missions.
    static bool AreMissionsUnlocked();

    RefList<PlayerMission> AllPlayerMissions;
    RefList<PlayerMission>
        ValidPlayerMissions;  ///< Those within the player's level when the manager started.
    RefList<PlayerMission> available_DailyMissions;
    RefList<PlayerMission> available_WeeklyMissions;
    RefList<PlayerMission> available_SecretMissions;
    RefList<PlayerMission> active_DailyMissions;  ///< The active lists keep their completed missions.
    RefList<PlayerMission> active_WeeklyMissions;
    RefList<PlayerMission> active_SecretMissions;
    RefList<MissionTracker> Trackers;

    /// Asks the missions screen for a row: by `LoadActiveMissionOnUI`, and for the new mission of a reroll.
    Event<PlayerMission&> RowRequested;

    void InitAllMissions();
    /// Reads the missions from the save, and renews those whose period is over.
    void LoadCurrentMissions();
    void LoadActiveMissionOnUI();

    /// These two also clear the period that has expired, and start the next one now.
    bool AreDailyMissionExpired();
    bool AreWeeklyMissionExpired();

    void StatusBasedOnSaveData();
    void ListsBasedOnStatus();
    void InitFirstGame();
    void InitMissionTrackers();

    /// Makes a random available mission active. Null if there is none.
    PlayerMission* CreateNewMission(MissionType type);

    MissionTracker* FindTracker(Mission kind) const;
    void MissionCompleted(MissionTracker& missionTracker);
    /// The reward is for the caller to pay.
    void MissionClaimed(PlayerMission& claimedMission);
    /// Swaps a mission for another of its type. With none to swap it for, it stays and the result is false.
    bool MissionRerolled(PlayerMission& reRolledMission);

    bool HasAnyUnclaimedMission() const;

private:
    void OnFirstCopy() override;

    RefList<PlayerMission>& AvailableOf(MissionType type);
    RefList<PlayerMission>& ActiveOf(MissionType type);
    RefList<PlayerMission> AllActive() const;

    void DrawMissions(MissionType type);
    void MakeAvailable(PlayerMission& mission);
    void MakeAllAvailable(MissionType type);
    void Track(PlayerMission& mission);
    void StopTracking(MissionTracker& tracker);
};

}  // namespace dustup
