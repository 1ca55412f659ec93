#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

/// A fan that lies flat, with its hub at `hub`, and shreds whoever drops into it. While it runs, everything
/// in `draught` floats.
void AddGreatFan(Arena& arena, Vec3 hub, float radius, const Bounds& draught);

}  // namespace dustup
