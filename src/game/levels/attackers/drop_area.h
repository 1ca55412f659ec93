#pragma once

#include "engine/base/random.h"

namespace dustup {

/// A level rectangle on which things come down.
struct DropArea {
    float minX = 0;
    float maxX = 0;
    float minZ = 0;
    float maxZ = 0;
    float height = 0;

    Vec3 RandomPointBetween(float nearZ, float farZ) const {
        return {GameRandom().Range(minX, maxX), height, GameRandom().Range(nearZ, farZ)};
    }
};

}  // namespace dustup
