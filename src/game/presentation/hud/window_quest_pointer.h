#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Brain;
class Camera;

/// The geometry of an arrow at the screen's edge. Screen points are pixels, with z the depth in front of the
/// camera.
struct WindowPointerHelper {
    static Vec3 GetScreenPosition(const Camera& camera, Vec3 worldPosition);
    static bool IsTargetVisible(Vec3 screenPosition);

    /// Moves `screenPosition` along its line from the centre onto the box that reaches `screenBounds` from
    /// there. `angle` is that line's, in radians. A point behind the camera is mirrored first.
    static void GetArrowIndicatorPositionAndAngle(Vec3& screenPosition, float& angle, Vec3 screenCenter,
                                                  Vec3 screenBounds);
};

/// Points at one fighter while that one is off screen, until it dies. Its child "Pointer" is an arrow to the
/// right.
class Window_QuestPointer : public Component {
public:
    Ref<GameObject> target;  ///< Has the `Brain`.

    void OnStart() override;
    void Update() override;

private:
    Ref<Brain> targetBrain;
    Ref<GameObject> pointer;
};

}  // namespace dustup
