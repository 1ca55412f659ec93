#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

/// Rockets that set out from about `origin`, up to `spread` to either side. Each dives once it is over the
/// ground, so it lands as far inside the far edge as `origin` is high.
void AddRocketBarrage(Arena& arena, Vec3 origin, float spread);

}  // namespace dustup
