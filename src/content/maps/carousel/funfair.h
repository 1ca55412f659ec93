#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

/// Tents, rides, lamps and fireworks, on the ground at the height `level`. What moves goes under `rides`.
void AddFunfair(GameObject& set, GameObject& rides, float level);

}  // namespace dustup
