/*
 * Treats a lane as an endless strip at right angles to its start's Right(), so just the sideways
 * offset counts; without a CarPooler nothing is in one.
 */
#include "playtest/autopilot/lanes.h"

#include "engine/base/lists.h"
#include "game/levels/vehicles/highway.h"

namespace dustup {

bool IsInLane(Vec3 point, float radius) {
    constexpr float kHalfLane = 1.9f;
    const CarPooler* traffic = CarPooler::Existing();
    return traffic && AnyOf(traffic->Points(), [&](const GameObject* start) {
               return std::abs(Dot(point - start->Position(), start->Right())) < kHalfLane + radius;
           });
}

}  // namespace dustup
