/*
 * Puts a map's screens together around one UIManager, which keeps references to them. AddHud must
 * run before AddReviveOffer, because it sets the manager.HUD that the offer takes.
 */
#include "content/screens/round_screens.h"

#include "content/screens/home/home_screen.h"
#include "content/screens/home/tutorial_hints.h"
#include "content/screens/round/hud.h"
#include "content/screens/round/joystick_panel.h"
#include "content/screens/round/revive_offer.h"
#include "game/core/hud/ui_manager.h"

namespace dustup {

void AddRoundScreens(Scene& scene) {
    auto& manager = scene.Add<UIManager>();
    AddSteeringHint(AddJoystickPanel(scene));
    AddHomeScreen(scene, manager);
    manager.TutorialCanvas = AddTutorialCanvas(scene);
    AddHud(scene, manager);
    manager.revivePanel = AddReviveOffer(scene, *manager.HUD);
}

}  // namespace dustup
