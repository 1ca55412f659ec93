#pragma once

#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/pieces.h"

namespace dustup {

inline constexpr float kHouseBay = 3;
inline constexpr float kHouseStorey = 3.8f;

struct TownHousePlan {
    int bays = 3;  ///< Windows across the front.
    int sideBays = 3;
    int storeys = 4;
    Pigment wall = 0xFFB59A;
    Pigment trim = map_palette::kTeal;  ///< Of the shutters and awnings.
    bool gabled = false;
    float litShare = 0.12f;
    std::uint64_t seed = 1;
};

/// A neighbour near enough to show its shutters and flower boxes, as a backdrop. It hangs below the origin,
/// which is the middle of its eaves, and has no back.
Model TownHouse(const TownHousePlan& plan);

/// Rows of windows that face -z and hang below the origin.
Model Facade(const TownHousePlan& plan);

}  // namespace dustup
