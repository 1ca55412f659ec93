#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

/// The draught reaches this far from the middle of the baseline.
inline constexpr float kHoopReach = 3.4f;

/// An outsized hoop behind `baseline`, facing -z. Whoever comes within its reach is whisked up and dunked.
void AddHoop(Arena& arena, Vec3 baseline);

}  // namespace dustup
