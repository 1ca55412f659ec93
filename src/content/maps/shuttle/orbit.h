#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

/// The planet below, with its moon, the stars and a satellite.
void AddOrbit(GameObject& set);

/// A ring of red-hot rocks that circles the origin. Nobody comes back from beyond `radius`.
void AddMeteorBelt(GameObject& set, float radius);

}  // namespace dustup
