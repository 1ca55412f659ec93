#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

/// The snowy ledge that the tunnel stands on, and the peaks, firs and windmills round it.
void AddMountainTop(Arena& arena);

}  // namespace dustup
