#pragma once

#include "content/fighters/fighter_rig.h"
#include "content/skins/skin_art.h"
#include "game/economy/skins/skin_applier.h"

namespace dustup {

/// Adds all that dresses fighters: the six kinds' appliers with their tables, the bots' picker and the
/// player's applier. A menu sets `InMenu` on the result.
SkinApplier& AddSkinAppliers(Scene& scene);

/// What a skin wears besides its body and headpiece, the floppy piece and the fine ones, put on a rig that no
/// applier dresses, such as a menu's figure.
void AddWornPieces(const FighterRig& rig, const SkinArt& art);

}  // namespace dustup
