#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

inline constexpr float kHarbourLevel = -13;

/// The quay, its stacks and gantries, a ship and a tug, beyond the reach of any throw.
void AddHarbour(GameObject& set, GameObject& afloat);

}  // namespace dustup
