#pragma once

#include "content/fighters/fighter_rig.h"

namespace dustup {

/// Gives a rig its looks, in the starter skin: the body, the eyes, the belt and a living face.
void AddFighterBody(const FighterRig& rig);

}  // namespace dustup
