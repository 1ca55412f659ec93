#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

struct CityPlan {
    float street = -34;      ///< The height of the ground.
    float tallest = 20;      ///< Above the street.
    float clearRadius = 19;  ///< Round the origin, where the map's own building stands.
    float radius = 66;
    std::uint64_t seed = 5;
};

/// Pastel blocks, parks and streets round the origin, as a backdrop. Close its far edge with `AddCloudBank`.
Model City(const CityPlan& plan = {});

/// Gives a building's walls rows of windows.
Model WithWindows(const Model& walls, Pigment wall, Vec2 spacing = {1.5f, 2});

}  // namespace dustup
