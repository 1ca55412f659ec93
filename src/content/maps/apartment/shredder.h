#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

/// Outside measures, in x and z.
inline const Vec2 kShredderSize{10.4f, 7.6f};

/// A sunken bin with two toothed rollers in it and a hungry lid. `brink` is the middle of its open side, and
/// it reaches from there towards +z.
void AddShredder(Arena& arena, Vec3 brink);

}  // namespace dustup
