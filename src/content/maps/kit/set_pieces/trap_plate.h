#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

inline constexpr float kTrapPlateSize = 2.8f;

/// A row of `count` plates on springs, which toss whoever touches them. They lie on a floor at y = 0, which
/// has to hide ten units of spring under each.
void AddTrapPlates(Arena& arena, Vec3 first, int count = 1, Vec3 step = kZero);

}  // namespace dustup
