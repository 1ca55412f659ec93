#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

/// How far the farmyard lies below the tops of the silos.
inline constexpr float kSiloHeight = 34;

/// All round the silos: the grain elevator, the wind pump, the barn, and the fields being harvested.
void AddFarmstead(Arena& arena);

}  // namespace dustup
