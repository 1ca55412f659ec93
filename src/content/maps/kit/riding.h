#pragma once

#include "content/maps/kit/pieces.h"

/// Floors that move, and take their fighters along. Each is `size` across, about its object's origin.
namespace dustup {

/// Gives `roof` the trigger of a `CarryingRoof`. It stops short of the edges, so that a fighter astride two
/// roofs is never in both.
void AddLandingZone(GameObject& roof, Vec2 size);

/// Whoever lands on `wagon` rides with it, and is tagged with `index`.
void AddWagonRoof(GameObject& wagon, Vec2 size, int index);

/// A knee-high rail that stops a sliding body, and hides less of a narrow floor than a railing would.
void AddGrabRail(GameObject& parent, Vec3 from, Vec3 to, Pigment color);

/// A boundary this far beyond an edge stops a bot a step short of it.
inline constexpr float kBoundaryMargin = 1.2f;

/// Makes a physical bot stop at boundaries.
void MindBoundaries(GameObject& bot);

}  // namespace dustup
