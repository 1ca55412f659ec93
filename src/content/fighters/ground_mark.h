#pragma once

namespace dustup {

struct FighterRig;

/// A patch of shade on the floor under a fighter. It tells where a body in the air will come down, and
/// grounds one that the sun does not reach. A `ringed` one also picks the player out of a brawl, on the maps.
void AddGroundMark(const FighterRig& rig, bool ringed);

}  // namespace dustup
