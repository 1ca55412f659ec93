#pragma once

#include "game/levels/vehicles/carrying_roof.h"

namespace dustup {

/// A truck's roof, which slides towards the middle truck and back. Its first child is the carrier.
class VehicleRoof : public CarryingRoof {
public:
    Vec3 roofArea;                    ///< Half the size of where one can stand.
    Vec3 CloseToMiddlePointPosition;  ///< Local. The far position is the one that it is built in.

    void GetCloseToMiddlePoint() { SlideTo(CloseToMiddlePointPosition); }
    void GetAwayFromMiddlePoint() { SlideTo(FarFromMiddlePointPosition); }

    /// In the roof's own space.
    Vec3 GetRandomPositionOnRoof(const GameObject& wanderer) const;

    /// False for nothing, and for what is a child of a roof already.
    static bool CanStickToRoof(const GameObject* object);

    /// The object of the fighter that a collider is a part of, or null.
    static GameObject* FindBrainTransform(const Collider& collider);

    void OnCreate() override;

private:
    GameObject& Carrier() const override { return Owner().Child(0); }
    void OnLanding(Brain& fighter) override;
    void SlideTo(Vec3 position);

    Vec3 FarFromMiddlePointPosition;
};

}  // namespace dustup
