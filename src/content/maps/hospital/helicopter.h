#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

inline constexpr float kRotorRadius = 5.2f;

/// A hovering rescue helicopter whose rotor kills. `hub` is the middle of the rotor; at yaw 0 the nose is to
/// +z.
void AddHelicopter(Scene& scene, Spot hub);

/// A white cross on a teal disc of radius 1, facing -z.
Model CrossBadge();

}  // namespace dustup
