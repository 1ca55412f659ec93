#include "content/screens/round_screens.h"

#include "content/effects/prize_effects.h"
#include "content/screens/home/home_screen.h"
#include "content/screens/home/tutorial_hints.h"
#include "content/screens/round/hud.h"
#include "content/screens/round/joystick_panel.h"
#include "content/screens/round/revive_offer.h"
#include "engine/graphics/particles/particle_effect.h"
#include "game/core/hud/ui_manager.h"

namespace dustup {

namespace {

/// It hangs just in front of the lens, near the top of the picture, where a unit is a third of the screen.
void BuildLensConfetti(GameObject& object) {
    constexpr float kScale = 0.13f;
    constexpr float kWidth = 2.2f;
    AddConfettiRainEffect(object, kWidth / kScale).Owner().SetLocalScale(Vec3(kScale));
}

}  // namespace

void AddRoundScreens(Scene& scene) {
    auto& manager = scene.Add<UIManager>();
    manager.confettiVfx = {"Confetti", BuildLensConfetti};

    AddSteeringHint(AddJoystickPanel(scene));
    AddHomeScreen(scene, manager);
    manager.TutorialCanvas = AddTutorialCanvas(scene);
    AddHud(scene, manager);
    manager.revivePanel = AddReviveOffer(scene, *manager.HUD);
}

}  // namespace dustup
