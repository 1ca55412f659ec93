/*
 * Supplies the movement and yaw arithmetic of the camera rigs, and the near-plane change at the
 * end of a round. Turn derives the yaw from the rig's current x, so it belongs after Approach.
 * Center has to run before Turn, which reuses the pitch and roll stored there.
 */
#include "game/presentation/cameras/camera_rig.h"

#include "engine/graphics/cameras/virtual_camera.h"
#include "game/core/round/game_events.h"

namespace dustup {

Vec3 CameraRig::GoalAt(float height) const {
    const Vec3 followed = target->Position();
    return {followed.x, height, followed.z - zOffset};
}

void CameraRig::Approach(GameObject& rig, Vec3 goal) const {
    // At 60 frames a second and a speed of 4, a frame covers 1/15 of the gap. The clamp makes a
    // very long frame land on the goal.
    rig.SetPosition(Lerp(rig.Position(), goal, Clamp01(Time::Delta() * followSpeed)));
}

void TurningCameraRig::Center(GameObject& rig) {
    rig.SetPosition({0, rig.Position().y, rig.Position().z});
    updatedEulers = EulerAngles(rig.Rotation());
}

void TurningCameraRig::Turn(GameObject& rig) {
    // Halfway between `minX` and `maxX` the yaw is the mean of the two limits.
    updatedEulers.y = Lerp(maxYRotation, minYRotation, InverseLerp(minX, maxX, rig.Position().x));
    rig.SetRotation(Euler(updatedEulers));
}

void FixNearPlaneAtRoundEnd(Component& rig) {
    static constexpr float kCloseNearClip = 0.3f;
    const auto fix = [&rig](auto&&...) { rig.Require<VirtualCamera>().lens.nearClip = kCloseNearClip; };
    GameEvents::Instance().WinEvent.Subscribe(&rig, fix);
    GameEvents::Instance().LoseEvent.Subscribe(&rig, fix);
}

}  // namespace dustup
