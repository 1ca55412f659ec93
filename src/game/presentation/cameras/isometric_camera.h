#pragma once

#include "game/core/singleton.h"
#include "game/presentation/cameras/camera_rig.h"

namespace dustup {

/// A rig that always trails the player and never turns.
class IsometricCamera : public QuarnUtility::Singleton<IsometricCamera>, public CameraRig {
public:
    float yOffset = 12;  ///< Above the target.

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    Vec3 Goal() const { return GoalAt(target->Position().y + yOffset); }
};

}  // namespace dustup
