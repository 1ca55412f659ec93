#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

/// The round wall of the hall, `radius` from the origin and open towards the camera, with its pillars,
/// torches and banners, and the stone beast that spews the lava. `lava` is the height at which it stands.
void AddHall(GameObject& set, float radius, float lava);

}  // namespace dustup
