#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

/// A skein of five birds that glides round and round `center`, as a backdrop.
void AddBirds(Scene& scene, Vec3 center, float radius, Pigment feathers);

}  // namespace dustup
