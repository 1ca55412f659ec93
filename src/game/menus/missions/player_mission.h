#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/menus/missions/mission.h"

namespace dustup {

/// One task for the player. It goes from available to active, completed and claimed, and is available again
/// after a reroll or when its period ends. It is a resource, and so lives for the whole run.
struct PlayerMission : Tracked {
    int MissionId = 0;  ///< Its place in the folder, and its name in the save.
    MissionType missionType = MissionType::Daily;
    std::string missionText;
    bool Active = false;  ///< Stays set once it is completed.
    bool Completed = false;
    bool Claimed = false;
    Mission mission = Mission::Null;
    int requiredPlayerLevel = 0;

    // Hooks that no mission uses.
    void SetName(std::string_view /*newName*/) {}
    void OnMissionCompleted() {}
};

/// Stands for an active mission on the manager's object. A report counts only while its kind has a tracker.
class MissionTracker : public Component {
public:
    explicit MissionTracker(dustup::PlayerMission& tracked)
        : PlayerMission(tracked), Mission(tracked.mission) {}

    Ref<dustup::PlayerMission> PlayerMission;
    dustup::Mission Mission;

    void Exterminate() { Destroy(); }
};

}  // namespace dustup
