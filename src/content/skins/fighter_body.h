#pragma once

#include "content/fighters/fighter_rig.h"
#include "content/skins/skin_art.h"

namespace dustup {

/// Gives a rig its looks: the body, the eyes with all that is worn on the head, the belt and a living face.
/// Fighters that the appliers dress start in the starter skin.
void AddFighterBody(const FighterRig& rig, const SkinArt& art = SkinArt::Of(kStarterSkin));

}  // namespace dustup
