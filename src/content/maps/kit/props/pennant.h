#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

/// A swallow-tailed flag that flaps towards +x from the top of a pole. The flag gets a root of its own, so
/// `parent` has to stand still at the origin, as `Arena::Set()` does.
void AddPennant(GameObject& parent, Vec3 foot, float height, Pigment color, float length = 2.4f);

}  // namespace dustup
