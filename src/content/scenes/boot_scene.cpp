/*
 * Fills the boot scene with the managers for saves, missions, analytics, sound and video, and with
 * the loader that changes scenes. The wipe, the level list and the scene lists hang on the
 * loader's own object. The wait overlay and the level list are drawn one order below the wipe, so
 * that it can cover them. The title goes in last, on a canvas of its own.
 */
#include "content/scenes/boot_scene.h"

#include "content/scenes/scene_list.h"
#include "content/scenes/wipe.h"
#include "content/screens/kit/kit.h"
#include "content/screens/video_screen.h"
#include "content/sounds/sound_bank.h"
#include "game/core/flow/level_loader.h"
#include "game/core/flow/loading_details.h"
#include "game/core/flow/loading_panel.h"
#include "game/core/flow/panel_loader.h"
#include "game/core/save/fixing_playerprefs.h"
#include "game/core/save/game_data.h"
#include "game/core/save/global_data.h"
#include "game/core/save/time_tracker.h"
#include "game/menus/dialogs/android_back_button.h"
#include "game/menus/missions/mission_manager.h"
#include "game/menus/services/analytics_event_manager.h"
#include "game/menus/services/mobile_notifications.h"
#include "game/presentation/cameras/scene_glow_settings.h"

namespace dustup {
namespace {

using namespace kit;

void AddTitle(Scene& scene) {
    GameObject& canvas = AddCanvas(scene, "Title");
    AddBackdrop(canvas, {0.5f, 0.5f});
    AddIcon(canvas, "fist", Place::Center({0, 190}, {340, 340}));
    AddText(canvas, "DUSTUP", kGoldText.Sized(210), Place::Center({0, -110}, {1000, 260}));
}

// Dimmer, message and spinner all start hidden. The panel is handed the message to show; the
// spinner sits on the canvas and not in the panel's group, so the two can be shown apart.
void AddWaitOverlay(Scene& scene) {
    GameObject& canvas = AddCanvas(scene, "Wait Overlay", kWipeOrder - 1);
    auto& overlay = AddGroup(canvas, "Loading Panel").Add<LoadingPanel>();
    Hidden(AddDimmer(overlay));

    Panel& message = AddPanel(overlay, "Message", kPanel, Place::Sized(860, 260));
    AddText(message, "This is taking too long.\nPlease try again.", kInkText.Sized(52).Wrapped());
    overlay.message = Hidden(message).Owner();

    Hidden(AddIcon(canvas, "spinner", Place::Sized(200, 200))).Owner().Add<LoadingCircle>().speed = -360;
}

void BuildLevelRow(GameObject& row) {
    row.Add<RectTransform>().SetPlace(Place::Sized(1040, 100));
    // The label fills 0 to 560 and the button 580 to 1040, which leaves 20 between them. The text
    // is empty because one builder serves all the rows.
    AddText(row, "", kLabelText.Left(), Place::Left({280, 0}, {560, 100}));
    AddButton(row, "LoadLevel", {kGrape, "Load"}, Place::Right({-230, 0}, {460, 100}));
}

void AddLevelLoader(Scene& scene, const BootOptions& options) {
    auto& loader = scene.Add<LevelLoader>();
    loader.testButtons = options.testButtons;
    AddWipe(loader.Owner());

    GameObject& canvas = MakeCanvas(loader.Owner().CreateChild("Level List"), kWipeOrder - 1);
    loader.levelList = Hidden(AddColumn(canvas, "Rows", 8)).Owner();
    // Handed over as a name and a builder, so no row is made here.
    loader.levelRow = {"Level Row", BuildLevelRow};

    auto& lists = loader.Owner().Add<ScenesGUI>();
    // This makes the list of scenes again, the boot scene's entry included, but runs none of the
    // builders, so it does not recurse.
    const std::vector<SceneDefinition> scenes = ListScenes(options);
    // Starts after the boot scene, which is thus in neither list. The position in the list is the
    // build index that IsMap expects, so the list must not be sorted or filtered first.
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
    // The notifications share the game object of the analytics manager.
    scene.Add<AnalyticsEventManager>().Owner().Add<MobileNotifications>();

    AddSoundManager(scene);
    scene.Add<SceneGlowSettings>();
    AddVideoPlayer(scene);
    scene.Add<AndroidBackButton>();

    scene.Add<PanelLoader>();
    AddLevelLoader(scene, options);
    AddWaitOverlay(scene);
    AddTitle(scene);
}

}  // namespace dustup
