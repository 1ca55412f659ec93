#pragma once

#include "content/maps/kit/pieces.h"

/// What courts and pitches share.
namespace dustup {

inline constexpr float kChalkWidth = 0.2f;

/// Lines on the floor, centred on the origin.
Model ChalkBox(float width, float depth);
/// Angles run from +z towards +x, like a yaw.
Model ChalkArc(float radius, float from = 0, float to = 360);

/// An upright sheet of cords that stands on the origin, in x and y. Show it with `AddVeil`.
Model Netting(float width, float height, float spacing);
/// The same with the cords on the slant, as in a wire fence.
Model ChainLink(float width, float height, float spacing);

/// A mast with a bank of lamps that shine towards -z.
Model Floodlight(float height);

}  // namespace dustup
