#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Drives two more trucks up beside the middle one, and then slides their roofs to it and away for good.
class VehicleControls : public Component {
public:
    static constexpr Vec3 pointB{-8, 1.32f, 8.8f};
    static constexpr Vec3 pointC{8, 1.32f, 8.8f};

    Ref<GameObject> b;  ///< Each has a `VehicleRoof` below it.
    Ref<GameObject> c;
    float TimeSpeedToArrive = 4;  ///< Seconds.
    Ease vehicleArrivalType = Ease::OutQuad;

    Routine VehiclesArrivalSeq();
    void MoveVehicle(GameObject& vehicle, Vec3 targetPosition);

    /// The first two wait for their truck to arrive, and then do as the others.
    Routine StartControlVehicleB() { return AfterArrival(ControlVehicleB()); }
    Routine StartControlVehicleC() { return AfterArrival(ControlVehicleC()); }
    Routine ControlVehicleB() { return SlideRoof(b); }
    Routine ControlVehicleC() { return SlideRoof(c); }

    void OnStart() override { StartRoutine(VehiclesArrivalSeq()); }

private:
    Routine AfterArrival(Routine control) const;
    static Routine SlideRoof(Ref<GameObject> truck);
};

// Markers, with no behaviour.
class Vehicle : public Component {};
class Planer : public Component {};

}  // namespace dustup
