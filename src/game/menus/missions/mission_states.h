/*
 * Keeps three independent flags per mission in `Prefs`, each an integer under a key made from the
 * flag's name and the mission's id. Reads and writes build that key in the same way, so a changed
 * name or id loses touch with what was stored.
 */
#pragma once

#include <string_view>

#include "game/core/save/stored_values.h"
#include "game/core/singleton.h"

namespace dustup {

/// The saved state of each mission, by its `MissionId`.
class MissionStates : public QuarnUtility::Singleton<MissionStates> {
public:
    static constexpr std::string_view SAVE_MISSION_ACTIVE = "SaveMissionActive";
    static constexpr std::string_view SAVE_MISSION_COMPLETED = "SaveMissionCompleted";
    static constexpr std::string_view SAVE_MISSION_CLAIMED = "SaveMissionClaimed";

    bool IsMissionActive(int missionId) const { return IsSet(SAVE_MISSION_ACTIVE, missionId); }
    bool IsMissionCompleted(int missionId) const { return IsSet(SAVE_MISSION_COMPLETED, missionId); }
    bool IsMissionClaimed(int missionId) const { return IsSet(SAVE_MISSION_CLAIMED, missionId); }

    void SaveMissionActive(int missionId) { Store(SAVE_MISSION_ACTIVE, missionId, 1); }
    void SaveMissionCompleted(int missionId) { Store(SAVE_MISSION_COMPLETED, missionId, 1); }
    void SaveMissionClaimed(int missionId) { Store(SAVE_MISSION_CLAIMED, missionId, 1); }

    // Clears all three flags, since setting a later one leaves the earlier ones set. The fields of
    // `PlayerMission` are not touched here, so they have to be brought into step separately.
    void SaveMissionAvailable(int missionId) {
        for (const auto flag : {SAVE_MISSION_ACTIVE, SAVE_MISSION_COMPLETED, SAVE_MISSION_CLAIMED}) {
            Store(flag, missionId, 0);
        }
    }

private:
    // Any stored value other than 1 reads as not set.
    static bool IsSet(std::string_view flag, int id) { return GetStoredInt(NumberedKey(flag, id)) == 1; }
    static void Store(std::string_view flag, int id, int value) {
        Prefs::Get().SetInt(NumberedKey(flag, id), value);
    }
};

}  // namespace dustup
