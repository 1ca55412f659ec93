#pragma once

#include "content/maps/kit/pieces.h"

/// The train's vehicles, heading along +z. The origin is level with the coaches' roofs.
namespace dustup {

inline constexpr Vec2 kCoachRoof{10.4f, 17};
inline constexpr float kRailsLevel = -7.6f;
inline constexpr float kRailGauge = 7;

struct Livery {
    Pigment body;
    Pigment roof;
};

Model Coach(const Livery& livery);
/// What is painted on its roof.
Model CoachRoofMarkings(const Livery& livery);

/// The engine and its tender, under steam, with the tender's back at `position`.
void AddLocomotive(GameObject& parent, Vec3 position);

}  // namespace dustup
