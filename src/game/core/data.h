#pragma once

namespace dustup {

/// How one fighter moves.
struct Data {
    float CurrentMoveSpeed = 0;
    float MediumMoveDamper = 0;
    float RotationSpeed = 0;
};

}  // namespace dustup
