#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

/// A stubby delta-winged ship that heads for +z, with its deck at y = 0 and its engines burning.
void AddSpaceplane(GameObject& set);

}  // namespace dustup
