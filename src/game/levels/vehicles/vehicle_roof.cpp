#include "game/levels/vehicles/vehicle_roof.h"

#include "engine/base/random.h"

namespace dustup {
namespace {

constexpr float kSlideTime = 1;
constexpr float kWanderHeight = 0.5f;

}  // namespace

void VehicleRoof::OnCreate() { FarFromMiddlePointPosition = Owner().LocalPosition(); }

void VehicleRoof::SlideTo(Vec3 position) { StartTween(kSlideTime).LocalMoveTo(position); }

Vec3 VehicleRoof::GetRandomPositionOnRoof(const GameObject& /*wanderer*/) const {
    return {GameRandom().Range(-roofArea.x, roofArea.x), kWanderHeight,
            GameRandom().Range(-roofArea.z, roofArea.z)};
}

}  // namespace dustup
