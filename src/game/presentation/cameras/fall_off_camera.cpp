/*
 * Trails its target in physics steps, once the level intro event has allowed it and while there is
 * a target. The goal takes the rig's own height, so just x, z and the yaw change.
 */
#include "game/presentation/cameras/fall_off_camera.h"

#include "game/core/round/game_events.h"

namespace dustup {

void FallOffCamera::OnCreate() {
    Singleton::OnCreate();
    Center(Owner());
}

void FallOffCamera::OnStart() {
    GameEvents::Instance().LevelIntroEvent.Subscribe(this, [this] { follow = true; });
    FixNearPlaneAtRoundEnd(*this);
}

void FallOffCamera::FixedUpdate() {
    if (!follow || !target) return;
    Approach(Owner(), GoalAt(Position().y));
    Turn(Owner());
}

}  // namespace dustup
