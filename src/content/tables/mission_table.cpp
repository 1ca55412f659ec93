/*
 * Registers one PlayerMission for each mission kind, taking the text and level from the table and
 * the type from the kind's name. The rows must follow the order of the Mission enum.
 */
#include "content/tables/tables.h"
#include "engine/base/lists.h"
#include "engine/scene/resources.h"
#include "game/menus/missions/mission_manager.h"

namespace dustup {
namespace {

MissionType TypeByName(std::string_view kindName) {
    // The type hangs on the prefix of the name, and any name without Daily or Weekly in front
    // counts as Secret.
    if (kindName.starts_with("Daily")) return MissionType::Daily;
    return kindName.starts_with("Weekly") ? MissionType::Weekly : MissionType::Secret;
}

}  // namespace

void InstallMissions(const DataTable& table) {
    const std::vector<DataTable> rows = table.Rows("mission");
    // Comes before the loop, which indexes the rows by kind and would run past the end of a
    // shorter table.
    if (Count(rows) != kMissionKindCount) {
        table.Fail("mission", fmt::format("there must be one for each of the {} kinds", kMissionKindCount));
    }

    for (int i = 0; i < kMissionKindCount; ++i) {
        // The kinds are numbered from 1 and the rows from 0.
        const auto kind = static_cast<Mission>(i + 1);
        const std::string_view name = MissionName(kind);
        if (rows[i].Get<std::string>("kind") != name)
            rows[i].Fail("kind", fmt::format("{} comes next", name));

        const auto mission = std::make_shared<PlayerMission>();
        mission->mission = kind;
        mission->missionType = TypeByName(name);
        mission->missionText = rows[i].Get<std::string>("text");
        mission->requiredPlayerLevel = rows[i].Get<int>("level");
        Resources::Get().Add(fmt::format("{}/{}", MissionManager::DIR_CREATED_MISSIONS, name), mission);
    }
}

}  // namespace dustup
