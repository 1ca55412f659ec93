#include "content/scenes/boot_scene.h"

#include "content/scenes/scene_list.h"
#include "content/scenes/wipe.h"
#include "game/core/flow/level_loader.h"
#include "game/core/flow/panel_loader.h"
#include "game/core/save/fixing_playerprefs.h"
#include "game/core/save/game_data.h"
#include "game/core/save/global_data.h"
#include "game/core/save/time_tracker.h"
#include "game/menus/missions/mission_manager.h"
#include "game/menus/services/analytics_event_manager.h"
#include "game/menus/services/mobile_notifications.h"

namespace dustup {
namespace {

void AddLevelLoader(Scene& scene, const BootOptions& options) {
    auto& loader = scene.Add<LevelLoader>();
    loader.testButtons = options.testButtons;
    AddWipe(loader.Owner());

    auto& lists = loader.Owner().Add<ScenesGUI>();
    const std::vector<SceneDefinition> scenes = ListScenes(options);
    for (int index = kBootScene + 1; index < static_cast<int>(scenes.size()); ++index) {
        (IsMap(index) ? lists.LevelScenes : lists.MenuScenes).push_back({scenes[index].name});
    }
}

}  // namespace

void BuildBootScene(Scene& scene, const BootOptions& options) {
    scene.Add<GlobalData>();
    scene.Add<GameData>();
    scene.Add<TimeTracker>();
    scene.Add<MissionManager>();
    scene.Add<FixingPlayerprefs>();

    scene.Add<AnalyticsInitializer>();
    scene.Add<AnalyticsEventManager>().Owner().Add<MobileNotifications>();

    scene.Add<PanelLoader>();
    AddLevelLoader(scene, options);
}

}  // namespace dustup
