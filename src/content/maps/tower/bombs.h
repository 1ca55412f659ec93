#pragma once

#include "content/maps/kit/arena.h"
#include "game/levels/attackers/drop_area.h"

namespace dustup {

/// Bombs that fall on `area` in pairs, and the airship that they seem to fall from.
void AddBombingRaid(Arena& arena, const DropArea& area);

}  // namespace dustup
