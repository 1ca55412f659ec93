#pragma once

#include <cstdint>

#include "content/maps/kit/pieces.h"

/// What is found on and beside the sea. Whatever floats has its waterline at y = 0.
namespace dustup {

/// A worn lump about the origin; each seed gives another.
Model SeaRock(Vec3 radii, Pigment color, std::uint64_t seed);
/// It leans towards +x.
Model Palm(float height);
/// 1.8 across, facing -z.
Model Lifebuoy();

// For the backdrop

Model Buoy();
/// 6 long, heading for +x.
Model Sailboat(Pigment sail);
/// Humps of land on a beach.
Model FarIsle(float radius, Pigment land, Pigment beach);

/// A backdrop that rides the swell. `parent` must not be merged by `BatchStatic`.
GameObject& AddAfloat(GameObject& parent, const Model& model, Spot spot);

/// A wavy outline in x and z about the origin, for foam and beaches. `ripple` is a share of the radius.
Contour WavyCircle(float radius, float ripple, int waves);

}  // namespace dustup
