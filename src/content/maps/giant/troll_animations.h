#pragma once

#include "engine/animation/animator_controller.h"

namespace dustup::troll {

inline constexpr float kPace = 6;  ///< Units a second. The player can outrun it, and a bot cannot.

// The events of its clips.
inline constexpr AnimationId kFootfall = "Footfall";
inline constexpr AnimationId kClubFalls = "ClubFalls";
inline constexpr AnimationId kClubLands = "ClubLands";
inline constexpr AnimationId kClubRests = "ClubRests";
inline constexpr AnimationId kRoarStarts = "RoarStarts";
inline constexpr AnimationId kRoarPeaks = "RoarPeaks";
inline constexpr AnimationId kRoarEnds = "RoarEnds";

/// Idle, walk and run, and the attack, which always ends in a roar.
const AnimatorControllerPtr& Controller();

}  // namespace dustup::troll
