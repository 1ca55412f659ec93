/*
 * Aims the virtual camera at the player once, at start, and switches its whole object off on the
 * level intro event. Without a player the camera keeps the aim it was given in the scene.
 */
#include "game/presentation/cameras/home_camera.h"

#include "engine/graphics/cameras/virtual_camera.h"
#include "game/core/round/game_events.h"
#include "game/fighters/brain/player_brain.h"

namespace dustup {

void HomeCamera::OnStart() {
    VirtualCamera& camera = Require<VirtualCamera>();
    if (PlayerBrain* player = FindInScene<PlayerBrain>()) camera.follow = camera.lookAt = player->Owner();
    GameEvents::Instance().LevelIntroEvent.Subscribe(this, [this] { Owner().SetActive(false); });
}

}  // namespace dustup
