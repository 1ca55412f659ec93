#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

inline constexpr float kTerraceSize = 22;

/// A square of tiles about the origin. The middle half of its left, right and near sides is fenced with pipes
/// that come loose at a touch.
void AddTiledFloor(Scene& scene);

}  // namespace dustup
