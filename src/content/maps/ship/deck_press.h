#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

/// A scrap press, open to the front and the sides, that slams down on the deck at `position`. Add it after
/// the fighters.
void AddDeckPress(Arena& arena, Vec3 position);

}  // namespace dustup
