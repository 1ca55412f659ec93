#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

/// A ball bigger than a fighter, which bounces out of sight and squashes whoever is on its spot when it comes
/// back. Add it after the last fighter.
void AddGiantBall(Arena& arena, Vec3 spot);

}  // namespace dustup
