#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

struct MountainColors {
    Pigment foot = 0x4FC48A;
    Pigment rock = 0x7F6FE8;  ///< At the snow line.
    Pigment snow = 0xFFFFFF;
};

/// A backdrop that stands on the origin. Five ridges run down from a ragged cap of snow.
Model Mountain(float radius, float height, const MountainColors& colors = {});

}  // namespace dustup
