#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// How a rig trails its target: the part that the three camera rigs share.
struct CameraRig {
    Ref<GameObject> target;
    float zOffset = 12;     ///< Behind the target.
    float followSpeed = 4;  ///< Share of the way to its goal that it covers in a second of game time.

    /// Behind the target, at that height.
    Vec3 GoalAt(float height) const;
    /// One frame's, or one physics step's, move. It never overshoots.
    void Approach(GameObject& rig, Vec3 goal) const;
};

/// A rig that turns as it crosses the map, to keep looking inwards.
struct TurningCameraRig : CameraRig {
    bool follow = false;
    float minX = 0;          ///< Here and further left the yaw is `maxYRotation`.
    float maxX = 0;          ///< Here and further right it is `minYRotation`.
    float minYRotation = 0;  ///< Degrees.
    float maxYRotation = 0;

    /// Moves the rig to x = 0 and remembers its pitch and roll.
    void Center(GameObject& rig);
    void Turn(GameObject& rig);

private:
    Vec3 updatedEulers = kZero;
};

/// Brings the near plane of the virtual camera on `rig`'s object in close once the round is decided, for the
/// confetti that hangs in front of the lens.
void FixNearPlaneAtRoundEnd(Component& rig);

}  // namespace dustup
