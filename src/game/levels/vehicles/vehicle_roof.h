#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// A truck's roof, which slides towards the middle truck and back.
class VehicleRoof : public Component {
public:
    Vec3 roofArea;                    ///< Half the size of where one can stand.
    Vec3 CloseToMiddlePointPosition;  ///< Local. The far position is the one that it is built in.

    void GetCloseToMiddlePoint() { SlideTo(CloseToMiddlePointPosition); }
    void GetAwayFromMiddlePoint() { SlideTo(FarFromMiddlePointPosition); }

    /// In the roof's own space.
    Vec3 GetRandomPositionOnRoof(const GameObject& wanderer) const;

    void OnCreate() override;

private:
    void SlideTo(Vec3 position);

    Vec3 FarFromMiddlePointPosition;
};

}  // namespace dustup
