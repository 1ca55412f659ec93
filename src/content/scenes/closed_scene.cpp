/*
 * Shows a notice with a back button that has the LevelLoader load the home scene, so that loader
 * must already exist.
 */
#include "content/scenes/closed_scene.h"

#include "content/screens/kit/kit.h"
#include "game/core/flow/level_loader.h"

namespace dustup {

void BuildClosedScene(Scene& scene) {
    using namespace kit;
    GameObject& canvas = AddCanvas(scene, "Closed");
    AddBackdrop(canvas);
    AddText(canvas, "CLOSED FOR REPAIRS", kTitleText);
    AddBackButton(AddSafeColumn(canvas)).OnClick(canvas.Require<Canvas>(), [] {
        LevelLoader::instance->LoadHomeScene();
    });
}

}  // namespace dustup
