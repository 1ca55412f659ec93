#pragma once

#include "content/maps/kit/pieces.h"

/// The wheel turns about the z axis, behind its cabins, so none of it ever hides a fight.
namespace dustup {

inline constexpr int kCabins = 12;
inline constexpr float kWheelRadius = 23;
/// Two cabins that are level leave a gap that a fighter can step over.
inline constexpr Vec2 kCabinFloor{11.1f, 13};
/// From the middle of a cabin's floor to the pin on the rim that it hangs from.
inline constexpr Vec3 kCabinPin{0, 6.5f, 8.6f};

/// The rim, spokes and bulbs, about the hub.
Model WheelFrame();
/// The legs that hold the hub `height` above the ground, and the sun that smiles on it.
Model WheelStand(float height);

/// An open cabin whose sides have doorways towards its neighbours. Its floor is at the origin, and not solid.
void AddCabinBody(GameObject& cabin, Pigment color);

}  // namespace dustup
