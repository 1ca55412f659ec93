/*
 * Places effects once, as their objects begin: one above the player, the other above a point of
 * the screen.
 */
#include "game/presentation/effects/small_effects.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "game/fighters/brain/player_brain.h"

namespace dustup {

void IntroVfx::OnCreate() {
    constexpr float kHeight = 12;
    Owner().SetActive(false);
    if (const auto* player = FindInScene<PlayerBrain>())
        Owner().SetPosition(player->Position() + kUp * kHeight);
}

void ConfettiModifier::OnStart() {
    const float x = Camera::Main()->ScreenToWorldPoint(runPoint->Position()).x;
    // The x is a world coordinate, but the height is the screen's size used directly as a world
    // height.
    Owner().SetPosition({x, Screen::Get().Height(), 0});
}

}  // namespace dustup
