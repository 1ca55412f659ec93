#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

/// A striped lighthouse, 5 across and 10 high, whose beams sweep round above the fighters' heads.
void AddBeacon(Arena& arena, Vec3 position);

}  // namespace dustup
