#include "game/menus/dialogs/android_back_button.h"

#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "game/core/flow/level_loader.h"
#include "game/core/flow/maps.h"
#include "game/core/hud/revive_panel.h"
#include "game/core/save/game_data.h"
#include "game/menus/dialogs/quit_dialogs.h"
#include "game/menus/dialogs/warning_container.h"
#include "game/menus/home/flag_panel.h"
#include "game/menus/home/ui_tutorial.h"
#include "game/menus/hub/panel_manager.h"
#include "game/menus/videos/ads_controller.h"

namespace dustup {
namespace {

/// The player is being asked something else, or is already on the way out.
bool IsBusy() {
    return AdsController::instance->IsShowingVideo() || LevelLoader::instance->IsLoadPending() ||
           FindInScene<RevivePanel>();
}

void Toggle(SlidingDialog* dialog) {
    if (!dialog) return;
    if (dialog->IsOpen()) return dialog->HideMessage();
    dialog->ShowMessage();
}

void BackAtHome(FlagPanel* editor) {
    if (editor && editor->isEditing) return editor->ConfirmButtonClicked();

    // The warning of a new game plus asks before it wipes the climb, and backing out of a question is
    // the player's way to say no. Left open, it would lie under the exit question that the key opens.
    auto* warning = FindInScene<WarningContainer>();
    if (warning && warning->IsOpen()) return warning->CancelClicked();

    Toggle(FindInScene<ExitMessageContainer>());
}

void BackInMenu(std::string_view sceneName) {
    LevelLoader& loader = *LevelLoader::instance;
    if (sceneName == LevelLoader::LEADERBOARD_SCENE) {
        if (GameData::instance->GetUIPanelState() == GameData::kHomeBoard)
            PanelManager::instance->BackToHome();
    } else if (sceneName == "SkinShopScene" || sceneName == "WeaponShopScene") {
        GameData::instance->popupPermission = false;
        loader.LoadHomeScene();
    } else if (sceneName == "MissionsScene" || sceneName == "_Room_Office") {
        loader.LoadHomeScene();
    } else if (sceneName == "MagazineScene") {
        loader.LoadRoomScene();
    }
}

}  // namespace

void AndroidBackButton::Update() {
    if (!Input::Get().KeyDown(Key::Back) || IsBusy()) return;

    const bool onMap = IsMap(ActiveScene().BuildIndex());
    auto* editor = FindInScene<FlagPanel>();
    if (editor || (onMap && World::Get().FindObject(UITutorial::kCanvasName))) {
        BackAtHome(editor);
    } else if (onMap) {
        Toggle(FindInScene<PauseMessageContainer>());
    } else {
        BackInMenu(ActiveScene().Name());
    }
}

}  // namespace dustup
