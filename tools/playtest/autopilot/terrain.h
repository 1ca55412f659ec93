#pragma once

#include <optional>
#include <span>

#include "engine/base/math.h"

// What a player sees of a map at a glance: where the ground ends, and what kills. It is all probed from the
// colliders as they stand now, so it holds on any map, and on ground that moves.

namespace dustup {

/// The highest step up that a fighter takes in its stride, and the deepest step down.
constexpr float kHighestStep = 0.7f;
constexpr float kDeepestStep = 1.5f;

/// Level directions all the way round, as finely as a player would tell them apart.
std::span<const Vec3> Compass();

struct Foothold {
    Vec3 point;
    bool risky = false;  ///< An edge or a hazard is within a stride or two.
};

/// Where a fighter would stand after a step to `point`, whose height is that of the ground it comes from.
/// None for a drop, a wall or a hazard.
std::optional<Foothold> FindFoothold(Vec3 point);

/// Where a fighter would land on stepping off a ledge to `point`, whose height is that of the ledge, going
/// along the level direction `way`: on a floor below, no further down than a fall that it lands on its feet
/// from. None where there is ground within a step, or where the fall is deeper, or ends on a hazard.
std::optional<Foothold> FindLanding(Vec3 point, Vec3 way);

/// The height of the floor under something that floats. None over a drop.
std::optional<float> FloorUnder(Vec3 point);

/// In acid or in traffic.
bool IsNoPlaceToStay(Vec3 point);

/// The level direction to the nearest safe foothold, from such a place or from over a drop. Zero if none is
/// in sight.
Vec3 WayToSafety(Vec3 from);

/// How far, up to `limit`, one can run from `start` along a level direction with no risky step.
float ClearRun(Vec3 start, Vec3 direction, float limit);

/// The first deadly thing that a body would meet if it were flung along the ground.
struct Doom {
    float distance = 0;
    bool isHazard = false;  ///< Otherwise it is a fall.
};

/// `start` is on the ground. None if a wall comes first, or nothing within `range`.
std::optional<Doom> FindDoom(Vec3 start, Vec3 direction, float range);

}  // namespace dustup
