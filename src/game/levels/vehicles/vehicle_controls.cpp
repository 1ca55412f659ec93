/*
 * Brings in truck b and then truck c, and gives each an endless routine for its roof. By default b
 * sets off at 6 seconds and c at 12, and their roof routines begin at 10 and 16, when the tweens
 * end.
 */
#include "game/levels/vehicles/vehicle_controls.h"

#include "engine/base/random.h"
#include "game/levels/vehicles/vehicle_roof.h"

namespace dustup {
namespace {

constexpr float kArrivalInterval = 6;

Wait SecondsBetween(float shortest, float longest) { return Seconds(GameRandom().Range(shortest, longest)); }

}  // namespace

Routine VehicleControls::VehiclesArrivalSeq() {
    co_await Seconds(kArrivalInterval);
    MoveVehicle(*b, pointB);
    StartRoutine(StartControlVehicleB());

    // This wait counts from when b sets off, because its routine runs alongside this one.
    co_await Seconds(kArrivalInterval);
    MoveVehicle(*c, pointC);
    StartRoutine(StartControlVehicleC());
}

void VehicleControls::MoveVehicle(GameObject& vehicle, Vec3 targetPosition) {
    StartTween(vehicle, TimeSpeedToArrive).MoveTo(targetPosition).With(vehicleArrivalType);
}

Routine VehicleControls::AfterArrival(Routine control) const {
    co_await Seconds(TimeSpeedToArrive);
    co_await std::move(control);
}

Routine VehicleControls::SlideRoof(Ref<GameObject> truck) {
    const Ref<VehicleRoof> roof = truck->GetInChildren<VehicleRoof>();
    while (true) {
        co_await SecondsBetween(1, 5);
        roof->GetCloseToMiddlePoint();
        co_await SecondsBetween(5, 10);
        roof->GetAwayFromMiddlePoint();
        // Together with the wait at the top of the loop, the roof stays away for 4 to 10 seconds.
        co_await SecondsBetween(3, 5);
    }
}

}  // namespace dustup
