#pragma once

#include "game/economy/skins/skin_applier.h"

namespace dustup {

/// Adds all that dresses fighters: the six kinds' appliers with their tables, the bots' picker and the
/// player's applier. A menu sets `InMenu` on the result.
SkinApplier& AddSkinAppliers(Scene& scene);

}  // namespace dustup
