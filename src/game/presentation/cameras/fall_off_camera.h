#pragma once

#include "game/core/singleton.h"
#include "game/presentation/cameras/camera_rig.h"

namespace dustup {

/// The rig of the camera that shows a thrown fighter. It keeps its height, and waits where it was left.
class FallOffCamera : public QuarnUtility::Singleton<FallOffCamera>, public TurningCameraRig {
public:
    void OnCreate() override;
    void OnStart() override;
    void FixedUpdate() override;
};

}  // namespace dustup
