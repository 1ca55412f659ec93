#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Spins its object for as long as it is enabled.
class ObjectRotator : public Component {
public:
    float startDelay = 0;     ///< Seconds after each enabling.
    float speed = 0;          ///< Degrees a second.
    Vec3 RotationAxis = kUp;  ///< In the object's own space.

    Routine Rotate();

    void OnEnable() override { StartRoutine(Rotate()); }
    void OnDisable() override { StopAllRoutines(); }
};

}  // namespace dustup
