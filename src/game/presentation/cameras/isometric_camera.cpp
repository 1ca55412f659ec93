/*
 * Places the rig at its goal on creation, then glides after the player every frame. A revive
 * passes in the fighter to trail from then on. Goal reads the target, so both calls to it come
 * behind a test.
 */
#include "game/presentation/cameras/isometric_camera.h"

#include "game/core/round/game_events.h"
#include "game/fighters/brain/player_brain.h"

namespace dustup {

void IsometricCamera::OnCreate() {
    Singleton::OnCreate();
    if (PlayerBrain* player = FindInScene<PlayerBrain>()) target = player->Owner();
    if (target) Owner().SetPosition(Goal());
}

void IsometricCamera::OnStart() {
    GameEvents::Instance().PlayerReviveEvent.Subscribe(this,
                                                       [this](Brain& player) { target = player.Owner(); });
}

void IsometricCamera::Update() {
    if (target) Approach(Owner(), Goal());
}

}  // namespace dustup
