#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

/// The floor's width and depth, about the origin.
inline constexpr Vec2 kOfficeSize{27, 25};

/// The bare office at the top of its tower, cut open towards the camera. Nothing can leave it.
void AddOffice(GameObject& set);

/// Marks the place of a decoration on the floor.
void AddFloorMark(GameObject& set, Spot spot);

}  // namespace dustup
